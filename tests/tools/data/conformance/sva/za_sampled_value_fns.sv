// Sampled value functions with explicit clocks, gating expressions, several cycles, and
// used outside assertions.
module za_sampled_value_fns (input logic clk, clk2, en, input logic [7:0] d, input logic s);
  logic [7:0] prev2, prev_gated;
  logic rose_s, fell_s;
  default clocking @(posedge clk); endclocking
  assert property (s |=> d == $past(d) + 8'd1);
  assert property (s |-> $past(d, 2) != $past(d, 1));
  assert property (s |-> $past(d, 1, en) == $past(d, 1, en, @(posedge clk2)));
  assert property ($rose(s, @(posedge clk2)) |-> $stable(d, @(posedge clk2)));
  assert property ($fell(s) |-> $changed(d) || $sampled(en));
  assert property (@(posedge clk2) $past(s,, , @(posedge clk)) |-> $sampled(s));
  always @(posedge clk) begin
    prev2 <= $past(d, 2);
    prev_gated <= $past(d, 1, en, @(posedge clk));
    rose_s <= $rose(s);
    fell_s <= $fell(s, @(posedge clk2));
  end
  always @(posedge clk2) if ($changed(d, @(posedge clk2)) && $sampled(s)) $display("changed");
endmodule
