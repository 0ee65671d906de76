// Net declarations with delays of one, two and three values, charge strength and drive strength assignments.
module dc_net_delays (input a, b);
  wire #5 w1 = a;
  wire #(1, 2) w2 = b;
  wire #(1:2:3, 2:3:4, 3:4:5) w3;
  trireg (large) #(0, 0, 50) cap;
  wire (strong0, weak1) w4 = a & b;
  assign (pull1, highz0) w3 = a;
  assign #(2) cap = b;
endmodule
