// Sequence instances outside assertions (an event control, the prefix of triggered in a wait
// and in a condition) take sequence expressions, clocked ones included, as their actuals.
module sequence_actuals_outside_assertions(input logic clk, a, b, output logic y);
  sequence s(x, y);
    x ##1 y;
  endsequence
  sequence e(event ev, sequence q);
    @(ev) q;
  endsequence
  always @(s(a ##1 b, b)) y <= a;
  initial begin
    wait (s(a ##[1:2] b, a).triggered);
    if (e(posedge clk, (a, $display("a")) ##1 b).triggered) y = b;
  end
  cover property (@(posedge clk) e(negedge clk, a ##1 b).triggered);
endmodule
