module de_nets;
  wire a, b;
  wire (strong0, weak1) w1 = a;
  wire (pull0, pull1) #3 w2 = b;
  tri [3:0] t;
  tri0 t0; tri1 t1; wand wa; wor wo; triand ta; trior tor; trireg tr; supply0 gnd; supply1 vdd;
  trireg (small) trs;
  trireg (large) #(1, 2, 3) trl;
  wire #(1:2:3, 4:5:6) wd;
  wire #5 wdel;
  wire signed [7:0] ws;
  wire vectored [7:0] wv;
  wire scalared [7:0] wsc;
  wire (highz1, strong0) wz = a;
  assign (weak0, weak1) wa = a;
  assign #(2, 3) wo = b;
endmodule
