// Gate instances with each optional part present and absent: strengths of every pair form
// on n-input, n-output and enable gates, pull gates with one and two strengths in either
// order, delays of one, two and three values and min:typ:max triples on each gate class,
// unnamed instances, instance arrays, and several instances in one declaration.
module q4_goc_top;
  wire a, b, c, en, y0, y1, y2, y3, y4, y5, y6, y7, y8, y9;
  wire [1:0] ya, ba;
  and (strong0, strong1) #(1, 2) g0 (y0, a, b), g1 (y1, a, b, c);
  nand (highz1, pull0) (y2, a, b);
  or #(1:2:3, 2:3:4) (y3, a, b);
  nor (pull1, weak0) #3 g2 [1:0] (ya, {a, b}, {b, c});
  xor #2 (y4, a, b);
  xnor (y5, a, b, c, en);
  buf (weak1, highz0) #(2, 3) g3 (y6, y7, a);
  not #(1:1:1) (y8, b);
  bufif0 (supply0, supply1) #(1, 2, 3) g4 (y9, a, en);
  bufif1 #(1:2:3, 1:2:3, 1:2:3) g5 (y9, b, en);
  notif0 (strong1, highz0) (y9, c, en);
  notif1 g6 [1:0] (ba, {a, b}, en);
  nmos #(1, 2, 3) m0 (y0, a, en);
  pmos (y1, b, en);
  rnmos #2 (y2, c, en);
  rpmos r0 (y3, a, en);
  cmos #(1, 2, 3) c0 (y4, a, en, b);
  rcmos (y5, b, en, a);
  tran (y6, y7);
  rtran t0 (y8, y9), t1 (a, b);
  tranif0 #(1, 2) (a, b, en);
  tranif1 #3 t2 (b, c, en);
  rtranif0 (a, c, en);
  rtranif1 #(1:2:3, 4:5:6) t3 (b, c, en);
  pullup (y0);
  pullup (pull1) p0 (y1);
  pullup (strong0, strong1) (y2);
  pulldown (pull0) (y3);
  pulldown (weak1, weak0) p1 (y4), p2 (y5);
endmodule
