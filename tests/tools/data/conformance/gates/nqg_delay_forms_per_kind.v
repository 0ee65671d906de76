// Gate delays of each width a kind allows: n-input gates take up to two values, three-state
// gates and MOS switches three, pull gates and bidirectional pass switches none or two on
// the controlled forms; values are literals, parameters, expressions and min:typ:max triples.
module nqg_delays (input a, b, en, output y1, y2, y3, y4, y5, inout t1, t2);
  parameter D = 2, R = 1, F = 3;
  nand #D (y1, a, b);
  xor #(R, F) (y2, a, b);
  bufif1 #(R, F, D) (y3, a, en);
  notif0 #(1:2:3, 2:3:4, 3:4:5) (y4, a, en);
  nmos #(D + 1) (y5, a, en);
  tranif0 #(R, F) (t1, t2, en);
  tranif1 #(1:1:2) (t1, t2, b);
endmodule
