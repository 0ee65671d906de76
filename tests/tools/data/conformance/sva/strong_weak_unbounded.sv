// Strong and weak sequence properties, unbounded delays and repetitions, and empty-match repetitions.
module sv_strong_weak (input logic clk, a, b);
  default clocking @(posedge clk); endclocking
  assert property (strong(a ##[1:$] b));
  assert property (weak(a ##1 b));
  assert property (a |-> ##[0:$] b);
  assert property (a [*0] ##1 b);
  assert property ((a ##1 b) [*2]);
  assert property (##[1:2] a |-> b);
  assert property (a |-> b ##1 1'b1 [*0:$] ##1 !b);
endmodule
