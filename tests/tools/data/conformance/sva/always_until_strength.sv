// always and s_always with ranges over sequences, s_until and until_with chains, strong and weak around ranged delays.
module ze_prop_strength (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  assert property (a |-> always [2:5] b);
  assert property (a |-> s_always [0:3] (b or c));
  assert property (a |=> always [1:$] !c);
  assert property ((a s_until b) s_until_with c);
  assert property (weak(a ##[1:$] b) implies strong(b ##1 c));
  assert property (strong(a [*2:$] ##1 b) or weak(c));
  assert property (a |-> nexttime [3] (b until c));
  assert property (a |-> s_nexttime (always b));
  assert property (s_eventually always a);
  assert property (eventually [2:4] (a iff b));
endmodule
