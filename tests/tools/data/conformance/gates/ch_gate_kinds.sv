module gate_kinds_m(input a, b, c, output [9:0] y, inout io);
  and (strong0, strong1) #(1, 2) g1(y[0], a, b, c);
  or g2(y[1], a, b); nand g3(y[2], a, b); nor g4(y[3], a, b); xor g5(y[4], a, b); xnor g6(y[5], a, b);
  buf g7(y[6], y[7], a); not g8(y[8], a);
  bufif0 (weak0, weak1) g9(io, a, b); notif1 #(1:2:3) g10(io, a, c);
  nmos n1(io, a, b); pmos p1(io, a, b); rnmos n2(io, a, b); rpmos p2(io, a, b);
  tran t1(io, y[9]); rtran t2(io, y[9]); tranif1 t3(io, y[9], a); rtranif0 t4(io, y[9], b);
  pullup (pull1) pu(io); pulldown (strong0) pd(y[9]);
  and #3 arr [1:0] (y[1:0], {a, b}, {b, c});
endmodule
