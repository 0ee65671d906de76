module as_concurrent (input logic clk, rst, req, ack, gnt, busy, input logic [3:0] data);
  default clocking cb @(posedge clk); endclocking
  default disable iff (rst);
  sequence s_req_ack;
    req ##1 ack;
  endsequence
  sequence s_delay_range;
    req ##[1:3] ack ##[0:$] gnt;
  endsequence
  sequence s_reps;
    req [*2] ##1 ack [*1:3] ##1 gnt [->1] ##1 busy [=2] ##1 req [+] ##1 ack [*];
  endsequence
  sequence s_ops;
    (req ##1 ack) and (gnt ##2 busy) or (req intersect ack) ;
  endsequence
  sequence s_within;
    (req ##1 ack) within (gnt ##[1:5] busy);
  endsequence
  sequence s_throughout;
    busy throughout (req ##[1:4] ack);
  endsequence
  sequence s_firstmatch;
    first_match(req ##[1:3] ack);
  endsequence
  sequence s_args(logic x, int n = 1);
    x ##n !x;
  endsequence
  property p_impl;
    @(posedge clk) req |-> ##[1:2] ack;
  endproperty
  property p_nonoverlap;
    req |=> ack;
  endproperty
  property p_ops;
    not (req and ack) or (gnt implies busy) and (req iff ack);
  endproperty
  property p_ifelse;
    if (req) ack else !ack;
  endproperty
  property p_case;
    case (data)
      4'd0: req;
      4'd1, 4'd2: ack;
      default: 1;
    endcase
  endproperty
  property p_temporal;
    nexttime req and s_nexttime [2] ack and always busy and s_always [1:3] gnt
      and eventually [1:2] req and s_eventually ack;
  endproperty
  property p_until;
    (req until ack) and (req s_until ack) and (req until_with ack) and (req s_until_with ack);
  endproperty
  property p_abort;
    accept_on (rst) req |=> ack;
  endproperty
  property p_abort2;
    reject_on (rst) sync_accept_on (busy) sync_reject_on (gnt) req;
  endproperty
  property p_followed;
    (req ##1 ack) #-# gnt and (req ##1 ack) #=# gnt;
  endproperty
  property p_strong;
    strong(req ##[1:$] ack) and weak(req ##1 ack);
  endproperty
  property p_args(sig, int d = 1);
    sig |-> ##d !sig;
  endproperty
  property p_disable;
    @(posedge clk) disable iff (rst) req |-> s_req_ack;
  endproperty
  a1: assert property (p_impl);
  a2: assert property (p_nonoverlap) else $error("no ack");
  a3: assume property (p_ops);
  c1: cover property (s_req_ack);
  c2: cover sequence (s_delay_range);
  a4: assert property (p_ifelse);
  a5: assert property (p_case);
  a6: assert property (p_temporal);
  a7: assert property (p_until);
  a8: assert property (p_abort);
  a9: assert property (p_abort2);
  a10: assert property (p_followed);
  a11: assert property (p_strong);
  a12: assert property (p_args(req, 2));
  a13: assert property (p_disable);
  a14: assert property (@(posedge clk) s_reps |-> 1);
  a15: assert property (s_ops or s_within or s_throughout or s_firstmatch);
  a16: assert property (s_args(req) |-> s_args(.x(ack), .n(2)));
  r1: restrict property (req);
  a17: assert property (@(posedge clk) $past(req) |-> $past(ack, 2) || $past(ack, 1, gnt));
  a18: assert property ($rose(req) |=> $fell(req) or $stable(data) or $changed(data));
  a19: assert property ($rose(req, @(posedge clk)) |-> ##1 $stable(ack));
  a20: assert property (##1 req |-> $past(data) == data);
  a21: assert property ($onehot0(data) && !$isunknown(data));
  a22: assert property (req |-> ##1 ack ##1 (data == $past(data, 2)));
  a23: assert property ($sampled(req) == req);
endmodule
