// mode: sv2009
// nexttime, always and eventually with ranges and their strong forms.
module za_prop_temporal_ops (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  assert property (a |-> nexttime b);
  assert property (a |-> nexttime [2] b);
  assert property (a |-> s_nexttime c);
  assert property (a |-> s_nexttime [3] (b or c));
  assert property (a |-> always [1:4] b);
  assert property (a |-> always [2:$] b);
  assert property (a |-> s_always [0:2] c);
  assert property (a |=> always b);
  assert property (a |-> eventually [1:3] c);
  assert property (a |-> s_eventually c);
  assert property (a |-> s_eventually [2:$] c);
  assert property (a |-> s_eventually [1:5] (b and c));
  assert property (nexttime always a);
  assert property (always s_eventually a);
endmodule
