// Every MOS and bidirectional switch with terminals that are bit-selects, part-selects of one
// bit and concatenation-free nets, with and without names and delays, and resistive forms.
module gt_switch_terms (inout [3:0] a, b, input [1:0] c, input en);
  nmos n1 (a[0], b[0], c[0]);
  pmos #3 p1 (a[1], b[1], c[1]);
  rnmos #(1, 2) (a[2], b[2], en);
  rpmos #(1, 2, 3) (a[3], b[3], en);
  cmos #(1:2:3) (a[0], b[1], c[0], c[1]);
  rcmos rc (a[1], b[0], c[1], c[0]);
  tran t1 (a[2], b[2]);
  rtran (a[3], b[3]);
  tranif0 #2 (a[0], b[0], en);
  tranif1 (a[1], b[1], c[0]);
  rtranif0 (a[2], b[2], c[1]);
  rtranif1 #(4, 5) rt1 (a[3], b[3], en);
endmodule
