// first_match, throughout, within, intersect, and/or of sequences of different lengths.
module za_seq_composition_ops (input logic clk, a, b, c, d, en);
  default clocking za_cb @(posedge clk); endclocking
  sequence za_short; a ##1 b; endsequence
  sequence za_long; c ##[2:5] d ##1 c; endsequence
  assert property (first_match(a ##[1:3] b) |-> c);
  assert property (first_match(za_short or za_long, $display("first")) |=> d);
  assert property (en throughout (a ##2 b ##1 c));
  assert property ((en && !d) throughout za_long);
  assert property (za_short within za_long);
  assert property ((a [*2]) within (b ##[1:$] c));
  assert property ((a ##[1:4] b) intersect (c [*3]));
  cover property (za_short and za_long);
  cover property (za_short or (za_long ##1 a));
  cover property ((a ##1 b ##1 c) and d and (c ##3 a));
  assert property (en |-> (za_short intersect za_long) or first_match(d [*1:2]));
endmodule
