// Multiclocked sequences and properties joined by ##1 and ##0, with clocks on operands of and, or and implication.
module ze_multiclock (input logic ck1, ck2, a, b, c);
  sequence s_cross; @(posedge ck1) a ##1 @(posedge ck2) b; endsequence
  sequence s_fuse; @(posedge ck1) a ##0 @(negedge ck1) b; endsequence
  property p_mixed;
    @(posedge ck1) a |=> @(posedge ck2) (b ##1 c);
  endproperty
  property p_and;
    (@(posedge ck1) a) and (@(posedge ck2) b |-> c);
  endproperty
  assert property (s_cross |=> @(posedge ck1) c);
  assert property (p_mixed);
  assert property (p_and or @(negedge ck2) !c);
  cover property (s_fuse);
endmodule
