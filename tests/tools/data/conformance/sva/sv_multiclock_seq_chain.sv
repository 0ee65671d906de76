// Multiclocked sequences and properties: a sequence crossing three clocks with ##1, an
// implication whose consequent runs on another clock, properties of two clocks joined by and
// and or, and a clocked sequence instance used under a different leading clock.
module sv_mcc_top (input logic c1, c2, c3, a, b, d);
  sequence s_three;
    @(posedge c1) a ##1 @(posedge c2) b ##1 @(negedge c3) d;
  endsequence
  sequence s_on_c2;
    @(posedge c2) b ##1 d;
  endsequence
  a_chain : assert property (s_three);
  a_cons : assert property (@(posedge c1) a |=> s_on_c2);
  a_and : assert property ((@(posedge c1) a |-> ##1 b) and (@(posedge c2) b |-> d));
  a_or : assert property ((@(posedge c1) a) or (@(posedge c3) d));
  c_nest : cover property (@(posedge c3) d ##1 s_on_c2);
endmodule
