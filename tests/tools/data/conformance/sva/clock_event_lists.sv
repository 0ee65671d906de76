// Assertion clocks given by event lists with or and comma, by an iff-gated signal, and an event formal given an or-list actual.
module ze_clock_lists (input logic c1, c2, en, a, b);
  assert property (@(posedge c1 or posedge c2) a |=> b);
  assert property (@(posedge c1, negedge c1) a);
  assert property (@(c1 iff en) b);
  sequence s_c; @(posedge c1 iff en) a ##1 b; endsequence
  cover property (s_c);
  property p_ev(event e); @(e) a |-> b; endproperty
  assert property (p_ev(posedge c1 or negedge c2));
endmodule
