// mode: sv2009
// Assertions of the 2009 dialect: matched and triggered, the abort operators, until and its
// strong forms, nexttime and always with ranges, #-# and #=#, let, $inferred_clock defaults,
// untyped formals, global clocking functions and deferred assertions.
module sa_sv2009_forms (input logic clk, rst, a, b, c);
  default clocking dc @(posedge clk); endclocking
  global clocking gc @(posedge clk); endclocking
  let both(x, y) = x && y;
  sequence s_ab; a ##1 b; endsequence
  property p_resp(untyped trig, untyped resp, event ck = $inferred_clock);
    @ck trig |-> ##[1:2] resp;
  endproperty
  a_matched : assert property (c |-> s_ab.matched or s_ab.triggered);
  a_abort : assert property (accept_on (rst) a |=> b s_until c);
  a_reject : assert property (sync_reject_on (rst) a until_with b);
  a_next : assert property (a |-> nexttime [2] b and s_nexttime c);
  a_always : assert property (a |-> always [1:2] b or s_eventually [1:3] c);
  c_follow : cover property (a #-# b #=# c);
  a_resp : assert property (p_resp(both(a, b), c));
  a_gclk : assert property (@($global_clock) $rising_gclk(a) |-> $stable_gclk(b));
  always_comb a_def : assert #0 (!(a && rst));
endmodule
