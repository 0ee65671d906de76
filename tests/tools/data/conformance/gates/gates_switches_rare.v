// Gate and switch primitives of every kind with strengths, delays of one, two and three
// values and min:typ:max, unnamed instances and arrays of instances.
module gsr_top (input a, b, c, en, output [3:0] y, output w1, w2, w3, w4);
  wire n1, n2, n3, p1, p2, t1, t2;
  and (strong0, weak1) #(1:2:3, 2:3:4) g0 (n1, a, b, c);
  nand #1 (n2, a, b);
  nor g2 [3:0] (y, {a, b, c, en}, 4'b0101);
  xnor #(2, 3) (n3, a, c);
  bufif0 (weak0, weak1) #(1, 2, 3) b0 (w1, a, en);
  notif1 #(1:1:2, 2:2:3, 3:3:4) n0 (w2, b, en);
  buf (pull0, pull1) bb (p1, p2, a);
  not #(0.5) (w3, c);
  cmos (t1, a, en, c);
  rcmos #(1) (t2, b, en, c);
  nmos (w4, a, en);
  pmos #(1, 2, 3) (w4, b, c);
  rnmos (w4, c, en);
  rpmos (w4, a, b);
  tran (t1, t2);
  rtran (n1, n2);
  tranif0 #(1, 2) (t1, n3, en);
  tranif1 (t2, n3, en);
  rtranif0 (n1, n3, en);
  rtranif1 #3 (n2, n3, en);
  pullup (strong1) (p1);
  pulldown (weak0) pd (p2);
  pullup (pull1, weak0) (t1);
endmodule
