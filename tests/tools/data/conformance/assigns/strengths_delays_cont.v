// Continuous assignments with every drive strength pair, in both orders, with delays of one to
// three values and min:typ:max triples, several assignments in one statement, and to
// concatenations and part-selects.
module as_strength_delay (input a, b, output [7:0] y, output p, q);
  wire [3:0] w;
  assign (supply0, supply1) y[0] = a;
  assign (strong1, strong0) y[1] = b;
  assign (pull0, weak1) y[2] = a;
  assign (weak0, pull1) y[3] = b;
  assign (highz0, strong1) y[4] = a;
  assign (strong0, highz1) y[5] = b;
  assign #1 y[6] = a;
  assign #(1, 2) y[7] = b;
  assign #(1, 2, 3) p = a & b;
  assign #(1:2:3, 2:3:4, 3:4:5) q = a | b;
  assign (pull0, pull1) #(4) w[1:0] = {a, b}, w[3:2] = {b, a};

endmodule
