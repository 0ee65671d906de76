// Sequence methods triggered and matched, a multiclocked sequence with ## between two clocks,
// a multiclocked property with an implication, and clock flow into and out of parentheses.
module sa_seq_methods_mc (input logic clk1, clk2, a, b, c);
  sequence s_fast; @(posedge clk1) a ##1 b; endsequence
  sequence s_slow; @(posedge clk2) c; endsequence
  assert property (@(posedge clk1) s_fast ##1 @(posedge clk2) c);
  assert property (@(posedge clk1) a |=> @(posedge clk2) s_slow.matched);
  assert property (@(posedge clk2) c |-> s_fast.matched);
  assert property (@(posedge clk1) (a ##1 b) |=> (@(posedge clk2) c) and (@(posedge clk1) a));
  assert property (@(posedge clk1) s_fast.triggered |-> b);
  initial wait (s_fast.triggered) $display("fast");
endmodule
