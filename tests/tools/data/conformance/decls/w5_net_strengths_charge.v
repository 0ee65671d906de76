// Nets with drive strengths on their declarations and assignments, charge strengths of trireg
// nets, resolved net kinds with several drivers, delays on nets and assignments.
module w5_net_strengths(input a, b);
  wire (weak0, highz1) w0 = a;
  wire (highz0, strong1) w1 = b;
  wire (pull1, strong0) w2 = a;
  wire (supply0, supply1) w3 = b;
  trireg (large) t0;
  trireg (medium) #(1, 2, 3) t1;
  trireg (small) t2;
  trireg t3;
  wand wa; wor wo; tri0 t_0; tri1 t_1; supply0 s0; supply1 s1; triand ta; trior to; tri tt;
  assign wa = a; assign wa = b;
  assign wo = a; assign wo = b;
  assign (strong0, weak1) ta = a;
  assign (pull1, pull0) to = b;
  assign (weak0, weak1) ta = b;
  assign #(1, 2) tt = a;
  assign #(1:2:3, 2:3:4, 1) t_0 = b;
  wire #3 wd = a;
  wire vectored [3:0] vv; wire scalared [3:0] sv;
  tri1 [1:0] #(2) tv;
endmodule
