// Properties and sequences joined by 'or' and 'and', with and without parentheses,
// whose print must keep each grouping.
module sop_top (input logic clk, a, b, c, d);
  property p_mix;
    @(posedge clk) (a or b) and c;
  endproperty
  property p_plain;
    @(posedge clk) a or b and c;
  endproperty
  sequence s_grp;
    (a ##1 b) or (c and d);
  endsequence
  sequence s_flat;
    a ##1 b or c ##1 d;
  endsequence
  a1: assert property (p_mix);
  a2: assert property (p_plain);
  a3: assert property (@(posedge clk) s_grp |-> (s_flat or a));
  a4: assert property (@(posedge clk) (a and b) or (c and d));
  a5: assert property (@(posedge clk) a |-> (b or c) and d);
endmodule
