// Clocking blocks with end labels, on an event, on an edge-qualified or-list and on a
// clock of a named event, and references to a non-default block's event.
module ck_named_ends (input logic clk, rst, x);
  event tick;
  clocking on_both @(posedge clk or negedge rst);
    input x;
  endclocking : on_both
  clocking on_event @(tick);
    input x;
  endclocking : on_event
  clocking on_any @(clk);
    input #0 x;
  endclocking
  always @(posedge clk) -> tick;
  initial begin
    @(on_both) $display("%b", on_both.x);
    @(on_event.x);
    repeat (2) @(on_any);
  end
endmodule
