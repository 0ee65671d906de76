// Chains of and, or and intersect over several sequences, with parenthesised groups and repetition of grouped chains.
module ze_seq_chains (input logic clk, a, b, c, d);
  default clocking @(posedge clk); endclocking
  sequence s1; a ##1 b; endsequence
  sequence s2; c ##[0:2] d; endsequence
  sequence s3; b [*2]; endsequence
  assert property (s1 and s2 and s3 |-> a);
  assert property (s1 or s2 or (s3 and s1) |=> c);
  assert property ((s1 intersect s3) or (s2 within (a [*5])));
  cover property ((s1 or s2) [*2] ##1 (s3 and s2));
endmodule
