// Sequence endpoints as operands inside properties: .triggered and .matched of sequences on
// the same and on another clock, in an antecedent, a consequent and a disable condition.
module sv_smp_top (input logic c1, c2, a, b, d);
  sequence s_ab; @(posedge c1) a ##1 b; endsequence
  sequence s_fast; @(posedge c2) d ##1 !d; endsequence
  a_trig : assert property (@(posedge c1) s_ab.triggered |-> ##1 !a);
  a_match : assert property (@(posedge c1) a |=> s_fast.matched or b);
  a_dis : assert property (@(posedge c1) disable iff (s_fast.triggered) a |-> ##[1:2] b);
endmodule
