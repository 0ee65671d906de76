// Every gate kind with strengths, delays, instance names, unnamed instances and instance arrays.
module gt_kinds (input a, b, c, en, output [15:0] y, inout io1, io2);
  and #1 g0 (y[0], a, b, c);
  nand (y[1], a, b);
  or (strong0, weak1) g2 (y[2], a, b);
  nor #(1, 2) (y[3], a, b);
  xor g4 (y[4], a, b), g5 (y[5], b, c);
  xnor #(1:2:3) (y[6], a, b);
  buf (y[7], y[8], a);
  not #2 (y[9], b);
  bufif0 (y[10], a, en);
  bufif1 #(1, 2, 3) (y[11], a, en);
  notif0 (y[12], a, en);
  notif1 (pull0, pull1) (y[13], a, en);
  pullup (y[14]);
  pulldown (strong0) (y[15]);
  tran (io1, io2);
  rtran t1 (io1, io2);
  tranif0 (io1, io2, en);
  rtranif1 #1 (io1, io2, en);
  nmos (y[0], a, en);
  pmos (y[1], a, en);
  rnmos (y[2], a, en);
  rpmos (y[3], a, en);
  cmos (y[4], a, en, b);
  rcmos (y[5], a, en, b);
  and ga [1:0] (y[7:6], {a, b}, c);
endmodule
