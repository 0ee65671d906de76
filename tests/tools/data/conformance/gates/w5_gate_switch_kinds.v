// Every MOS and bidirectional switch, pull sources with a strength, gates with strength pairs
// and min:typ:max delays, a gate array over concatenations.
module w5_gate_switches(inout w1, w2, input c, a, b, output y1, y2, y3);
  wire n1, n2;
  nmos n0 (n1, a, c);
  pmos #(1,2,3) p0 (n1, b, c);
  rnmos rn (n2, a, c);
  rpmos rp (n2, b, c);
  cmos cm (y3, a, c, b);
  rcmos rc (y3, b, c, a);
  tran t0 (w1, w2);
  tranif1 #5 t1 (w1, w2, c);
  tranif0 t2 (w1, w2, c);
  rtran rt (w1, w2);
  rtranif1 rt1 (w1, w2, c);
  rtranif0 rt0 (w1, w2, c);
  pullup (strong1) pu (y1);
  pulldown (pull0) pd (y2);
  pullup (y2);
  and (strong0, weak1) #(1:2:3, 2:3:4) a0 (y1, a, b);
  or (supply0, pull1) o0 (y2, a, b);
  bufif1 (weak0, weak1) #(1, 2, 3) bf (y3, a, c);
  notif0 #3 nf (y3, b, c);
  nand #(2) na [1:0] ({n1, n2}, {a, b}, c);
endmodule
