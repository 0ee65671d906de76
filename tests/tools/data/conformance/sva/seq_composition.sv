module sv_seq_comp (input logic clk, a, b, c, d, e);
  sequence s1; a ##1 b; endsequence
  sequence s2; c ##2 d; endsequence
  c_and: cover property (@(posedge clk) s1 and s2);
  c_or: cover property (@(posedge clk) s1 or s2);
  c_intersect: cover property (@(posedge clk) s1 intersect s2);
  c_within: cover property (@(posedge clk) s1 within s2);
  c_throughout: cover property (@(posedge clk) e throughout s2);
  c_first: cover property (@(posedge clk) first_match(a ##[1:4] b));
  c_ended: assert property (@(posedge clk) s1.triggered |-> e);
  c_paren: cover property (@(posedge clk) (a ##1 b) ##1 (c or d));
  c_delay0: cover property (@(posedge clk) a ##0 b);
endmodule
