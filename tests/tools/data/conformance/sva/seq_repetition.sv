module sv_seq_rep (input logic clk, rst, a, b, c, d);
  sequence s_consec; a ##1 b [*3] ##1 c; endsequence
  sequence s_range; a ##[1:3] b [*1:2] ##1 c; endsequence
  sequence s_goto; a ##1 b [->2] ##1 c; endsequence
  sequence s_nonconsec; a ##1 b [=2] ##1 c; endsequence
  sequence s_unbounded; a ##[1:$] b; endsequence
  sequence s_star0; a ##1 b [*0:1] ##1 c; endsequence
  sequence s_plus; a ##1 b [+] ##1 c; endsequence
  sequence s_starany; a ##1 b [*] ##1 c; endsequence
  p_consec: assert property (@(posedge clk) disable iff (rst) s_consec |-> d);
  p_range: assert property (@(posedge clk) s_range |=> d);
  p_goto: cover property (@(posedge clk) s_goto);
  p_nonconsec: cover property (@(posedge clk) s_nonconsec);
  p_unbounded: assert property (@(posedge clk) a |-> s_unbounded);
  p_star0: cover property (@(posedge clk) s_star0);
  p_plus: cover property (@(posedge clk) s_plus);
  p_any: cover property (@(posedge clk) s_starany);
endmodule
