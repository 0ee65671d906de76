// Net declarations with each optional part in turn: strengths in both orders and with a
// high-impedance side, charge strengths with vectored and scalared, delays of one, two and
// three values (min:typ:max and named), signed implicit and explicit data types, several
// assignments with unpacked dimensions, a user net type with a delay, and interconnects.
module q4_ndc_top;
  localparam int D = 2;
  logic a, b;
  nettype logic [3:0] nib_t;
  wire (strong0, weak1) w0 = a;
  wire (pull1, supply0) w1 = b, w2 = a & b;
  tri (highz1, strong0) t0 = a;
  wand (weak0, highz1) [1:0] wa = {a, b};
  wor (strong1, highz0) #3 wo = b;
  trireg (small) vectored [7:0] tr0;
  trireg (medium) scalared signed [3:0] tr1;
  trireg (large) #(1, 2, 3) tr2;
  trireg #(D) tr3;
  tri0 #(1:2:3, 4:5:6) t1 = a;
  tri1 #(1:2:3, 2:3:4, 3:4:5) t2 = b;
  triand signed [3:0] ta [2];
  trior logic [1:0] to0, to1 [0:1][3];
  supply0 s0, s1;
  supply1 [1:0] s2;
  uwire #D uw = a;
  wire signed w3 = 1'sb1;
  wire logic signed [3:0] w4 = -4'sd1;
  wire [3:0] #(D:D:D) w5 [1:0];
  nib_t #2 n0;
  nib_t #(1:2:3) n1 = 4'h3;
  interconnect ic0;
  interconnect #4 ic1, ic2 [2];
  interconnect [3:0] ic3;
endmodule
