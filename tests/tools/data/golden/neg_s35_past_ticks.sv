// The number of ticks of $past is at least one: written as a literal, zero or negated.
module neg_s35_past_ticks(input logic clk, a);
  localparam int N = 2;
  assert property (@(posedge clk) $past(a, 2) || $past(a, N) || $past(a));
  assert property (@(posedge clk) $past(a, 0));
  assert property (@(posedge clk) $past(a, -1));
  assert property (@(posedge clk) $past(a, -0));
endmodule
