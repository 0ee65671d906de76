module sv_prop_ops (input logic clk, rst, req, ack, busy, done);
  property p_not; @(posedge clk) not (req && ack); endproperty
  property p_until; @(posedge clk) req |-> busy until done; endproperty
  property p_s_until; @(posedge clk) req |-> busy s_until done; endproperty
  property p_until_with; @(posedge clk) req |-> busy until_with done; endproperty
  property p_s_until_with; @(posedge clk) req |-> busy s_until_with done; endproperty
  property p_next; @(posedge clk) req |-> nexttime ack; endproperty
  property p_next_n; @(posedge clk) req |-> nexttime [2] ack; endproperty
  property p_s_next; @(posedge clk) req |-> s_nexttime ack; endproperty
  property p_always; @(posedge clk) req |-> always [1:3] busy; endproperty
  property p_s_always; @(posedge clk) req |-> s_always [1:2] busy; endproperty
  property p_eventually; @(posedge clk) req |-> s_eventually ack; endproperty
  property p_eventually_r; @(posedge clk) req |-> eventually [1:4] ack; endproperty
  property p_implies; @(posedge clk) (req implies ack); endproperty
  property p_iff; @(posedge clk) (req iff ack); endproperty
  property p_if; @(posedge clk) if (req) ack else !busy; endproperty
  property p_case; @(posedge clk) case (req) 1'b1: ack; default: 1; endcase endproperty
  property p_abort; @(posedge clk) accept_on (rst) req |=> ack; endproperty
  property p_reject; @(posedge clk) reject_on (rst) req |=> ack; endproperty
  property p_sync; @(posedge clk) sync_accept_on (rst) req |=> ack; endproperty
  property p_followed; @(posedge clk) req #-# ack; endproperty
  property p_followed_nov; @(posedge clk) req #=# ack; endproperty
  property p_and_or; @(posedge clk) (req |-> ack) and (busy |-> !done) or done; endproperty
  a1: assert property (p_not);
  a2: assert property (p_until);
  a3: assert property (p_s_until);
  a4: assert property (p_until_with);
  a5: assert property (p_s_until_with);
  a6: assert property (p_next);
  a7: assert property (p_next_n);
  a8: assert property (p_s_next);
  a9: assert property (p_always);
  a10: assert property (p_s_always);
  a11: assert property (p_eventually);
  a12: assert property (p_eventually_r);
  a13: assert property (p_implies);
  a14: assert property (p_iff);
  a15: assert property (p_if);
  a16: assert property (p_case);
  a17: assert property (p_abort);
  a18: assert property (p_reject);
  a19: assert property (p_sync);
  a20: cover property (p_followed);
  a21: cover property (p_followed_nov);
  a22: assert property (p_and_or);
endmodule
