// Property operators with their strong and weak forms: strong and weak sequences, followed-by
// in both forms, nexttime with and without a count, ranged always and eventually, the four
// until forms, implies and iff, and the asynchronous and synchronous aborts.
module sv_posa_top (input logic clk, rst, a, b, c, input logic [3:0] d);
  default clocking dck @(posedge clk); endclocking
  property p_strong_weak; strong(a ##[1:3] b) and weak(b ##1 c); endproperty
  property p_follow; (a ##1 b) #-# (c ##1 a) or (b #=# c); endproperty
  property p_next; nexttime [2] a or s_nexttime b or nexttime c or s_nexttime [1] a; endproperty
  property p_always; always [1:3] a and s_always [0:2] b; endproperty
  property p_event; s_eventually [1:$] c and eventually [0:4] a and s_eventually b; endproperty
  property p_until; (a until b) and (a s_until b) and (a until_with c) and (b s_until_with c); endproperty
  property p_logic; (a implies b) and (b iff c) and not (a and c); endproperty
  property p_abort; accept_on (c) a ##1 b and reject_on (d[0]) b ##1 c; endproperty
  property p_sync_abort; sync_accept_on (c) a |=> b or sync_reject_on (rst) b; endproperty
  a_sw : assert property (p_strong_weak);
  a_fo : assert property (p_follow);
  a_nx : assert property (p_next);
  a_al : assert property (p_always);
  a_ev : assert property (p_event);
  a_un : assert property (p_until);
  a_lo : assert property (p_logic);
  a_ab : assert property (p_abort);
  a_sa : assert property (p_sync_abort);
endmodule
