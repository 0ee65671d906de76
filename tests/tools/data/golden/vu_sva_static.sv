// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage=static
// Cycle delays and repetitions once parameters are known, and the clocks of the operands
// of a multi-clocked property.
module sva_bounds #(parameter int NEG = -1, parameter int TWO = 2) (input clk, c2, a, b);
  a_ok: assert property (@(posedge clk) a ##[1:TWO] b);
  a_backwards: assert property (@(posedge clk) a ##[3:1] b);
  a_neg_left: assert property (@(posedge clk) a ##[NEG:2] b);
  a_neg: assert property (@(posedge clk) a ##NEG b);
  a_open: assert property (@(posedge clk) a ##[2:$] b);
  a_rep_neg: assert property (@(posedge clk) a [*NEG] ##1 b);
  a_rep_back: assert property (@(posedge clk) a [*3:1] ##1 b);
  a_rep_open: assert property (@(posedge clk) a [*2:$] ##1 b);
endmodule
module sva_clocks(input c1, c2, a, b);
  m_one: assert property (@(posedge c1) a ##1 @(posedge c2) b);
  m_two: assert property (@(posedge c1) a ##2 @(posedge c2) b);
  m_zero_zero: assert property (@(posedge c1) a ##[0:0] @(posedge c2) b);
  m_one_one: assert property (@(posedge c1) a ##[1:1] @(posedge c2) b);
  m_one_two: assert property (@(posedge c1) a ##[1:2] @(posedge c2) b);
  m_same: assert property (@(posedge c1) a ##2 @(posedge c1) b);
  // 'and' and 'or' join properties under different clocks; 'intersect' joins sequences only.
  m_prop_and: assert property (@(posedge c1) (a |=> b) and @(posedge c2) (b |-> a));
  m_prop_or: assert property (@(posedge c1) a or @(posedge c2) b);
  m_intersect: assert property (@(posedge c1) (a ##1 b) intersect @(posedge c2) b [*2]);
endmodule
