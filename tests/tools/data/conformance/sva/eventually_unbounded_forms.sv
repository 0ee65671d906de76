// s_eventually with unbounded ranges, eventually and always around implies, and s_until over an unbounded delay.
module ze_eventually_forms (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  assert property (a |-> s_eventually [2:$] b);
  assert property (a |-> s_eventually (b ##1 c));
  assert property ((always a) implies (eventually [0:3] b));
  assert property (a s_until (##[0:$] b));
  assert property (not weak(a ##[1:$] b) or c);
  assert property (a |=> (s_eventually b) and c);
endmodule
