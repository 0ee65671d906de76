// nexttime and s_nexttime with and without a count, always and s_always with bounded and
// unbounded ranges, eventually and s_eventually with ranges.
module sa_nexttime_always (input logic clk, a, b);
  default clocking dc @(posedge clk); endclocking
  assert property (nexttime a);
  assert property (nexttime [2] a);
  assert property (s_nexttime b);
  assert property (s_nexttime [0] (a |-> b));
  assert property (a |-> always [1:3] b);
  assert property (a |-> always [2:$] b);
  assert property (a |-> s_always [0:2] b);
  assert property (always (a |=> b));
  assert property (a |-> eventually [1:4] b);
  assert property (a |-> s_eventually [2:$] b);
  assert property (s_eventually always a);
endmodule
