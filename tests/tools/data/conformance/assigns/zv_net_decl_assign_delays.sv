// Net declaration assignments with delays of one, two and three values, min:typ:max forms,
// strengths before delays, and continuous assigns with the same on nets of data types.
module zv_nda_top (input logic a, b);
  wire #1 w1 = a;
  wire #(1, 2) w2 = a & b;
  wire #(1:2:3, 2:3:4, 0:1:2) w3 = a | b;
  wire (pull0, pull1) #(2) w4 = ~a;
  tri [3:0] #(0.5) t4 = {4{b}};
  wand #0 wa = a;
  wire logic [1:0] wl;
  assign #(1:1:2) wl = {a, b};
  assign (highz1, strong0) #(3, 4, 5) w1 = b;
  assign (strong1, highz0) w1 = a;
endmodule
