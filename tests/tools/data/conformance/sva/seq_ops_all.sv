// Sequence operators and, or, intersect, within, throughout, first_match and the ended method.
module sv_seq_ops (input logic clk, a, b, c, d);
  sequence s1; a ##1 b; endsequence
  sequence s2; c ##[1:2] d; endsequence
  assert property (@(posedge clk) s1 and s2);
  assert property (@(posedge clk) s1 or s2);
  assert property (@(posedge clk) s1 intersect s2);
  assert property (@(posedge clk) s1 within (c ##[0:5] d));
  assert property (@(posedge clk) a throughout s2);
  assert property (@(posedge clk) first_match(s1 ##[1:3] c) |-> d);
  assert property (@(posedge clk) c |-> s1.triggered);
endmodule
