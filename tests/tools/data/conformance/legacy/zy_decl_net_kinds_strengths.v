// Every net kind with drive strengths, charge strengths, delays of one to three min:typ:max
// values, vectored and scalared ranges, signed nets and net declaration assignments.
module zy_decl_net_kinds_strengths(input a, b, output y);
  wire (strong0, weak1) #(1:2:3) w0 = a & b;
  tri0 #(1:2:3, 4:5:6) t0;
  tri1 [3:0] #2 t1;
  wand (pull0, pull1) #(1, 2, 3) wa = a, wa3 = b;
  wand wa2;
  wor wo;
  triand [1:0] ta;
  trior ti = b;
  trireg (large) #(0, 0, 50) charged;
  trireg (small) vectored [7:0] cv;
  trireg scalared [3:0] sv;
  tri vectored signed [7:0] tvs;
  wire scalared signed [0:3] ws;
  supply0 gnd;
  supply1 vdd, vcc;
  wire (highz1, strong0) #(3:4:5) oc = a;
  wire (weak0, highz1) oc2 = b;
  wire signed [4:0] sw = -5'sd3;
  wire #(1.5) late = a;
  assign wa2 = b;
  assign wa2 = a;                                  // a second driver of a wired AND
  assign (supply0, supply1) wo = a;
  assign (pull1, strong0) #(2, 3) wo = b;
  assign ta = {a, b};
  assign ta = 2'b1z;
  assign t1[0] = a, t1[1] = b;
  assign #(1, 2, 3) sv[0] = a;
  assign y = w0 ^ wa ^ wo ^ ti ^ charged ^ gnd ^ vdd ^ oc;
endmodule
