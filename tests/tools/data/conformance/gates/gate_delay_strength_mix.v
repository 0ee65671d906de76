// Gates and switches with delays of one, two and three values in min:typ:max form, strengths
// in both orders, arrays of gates over vectors with ranges in either direction, and unnamed
// and named instances in one statement.
module gt_delay_mix (input [3:0] a, b, input en, output [3:0] y, output [3:0] z, inout [1:0] io);
  wire n0, n1, n2;
  and #(1:2:3) g0 (n0, a[0], b[0]);
  or (strong1, pull0) #(1:2:3, 2:3:4) g1 (n1, a[1], b[1]);
  nand (weak0, weak1) #(3) (n2, a[2], b[2]), g3 (y[3], a[3], b[3]);
  xor #(1, 2) gx [3:1] (y[3:1], a[3:1], b[3:1]);
  xnor gn [0:0] (y[0], a[0], b[0]);
  bufif0 #(1:1:1, 2:2:2, 3:3:3) (z[0], a[0], en);
  notif1 (supply0, supply1) #(4, 5, 6) (z[1], a[1], en);
  buf #2 bb [1:0] (z[3:2], a[3:2]);
  nmos #(1, 2, 3) (io[0], a[0], en);
  rcmos (io[1], a[1], en, n0);
  tranif1 #(5, 6) (io[0], io[1], en);
  rtranif0 #(1:2:3) (io[1], io[0], en);
  pullup (strong1) pu (io[0]);
  pulldown (pull0) (io[1]);
endmodule
