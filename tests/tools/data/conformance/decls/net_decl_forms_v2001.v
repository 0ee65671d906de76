// Net declarations of Verilog 2001: every net kind with vectored/scalared, signed ranges,
// strengths, delays of three min:typ:max values and initialising assignments.
module de_net_forms (input a, b);
  wire vectored [7:0] wv;
  tri scalared [3:0] ts;
  wand signed [3:0] wa = {4{a}};
  wor #(1:2:3, 4:5:6, 7:8:9) wo;
  tri0 (strong0, strong1) t0 = b;
  tri1 #3 t1;
  triand (weak0, weak1) [1:0] ta = {a, b};
  trior to;
  supply0 [1:0] g;
  supply1 v;
  wire (pull0, pull1) [0:0] #(1, 2) wdp = a;
  wire (highz1, strong0) hz = a;
  wire (strong1, highz0) hz2 = b;
  wire #(1:2:3, 4) wmix = a ^ b;
  assign wo = a;
  assign ts = {a, b, a, b};
  assign wv = 8'h5a;
endmodule
