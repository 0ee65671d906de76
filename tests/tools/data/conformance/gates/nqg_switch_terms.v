// MOS and CMOS switches, resistive and not, with delays of one to three values, and the
// bidirectional switches without delay, on bits, selects and implicit nets.
module nqg_switches (input d, g, ng, pg, output o1, o2, o3, o4, inout [2:0] b1, b2);
  pmos #(1, 2, 3) (o1, d, g);
  rnmos #4 (o2, d, g);
  rpmos (o3, d, ng);
  cmos #(1, 2) (o4, d, ng, pg);
  rcmos (nqg_imp, d, ng, pg);
  tran (b1[0], b2[0]);
  rtran (b1[1], b2[1]);
  rtranif0 #(2, 3) (b1[2], b2[2], g);
  rtranif1 (b1[0], b2[2], nqg_imp);
endmodule
