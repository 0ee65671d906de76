// Net declaration assignments on every kind of net that takes one, with a strength, a delay,
// a range, a data type and several nets in one declaration; a variable declaration
// assignment next to them.
module mw_net_decl_assign_kinds (input logic [3:0] a, b, output wire [3:0] y);
  wire [3:0] w1 = a & b, w2 = a | b;
  tri [3:0] t1 = a;
  wand wa = a[0];
  wor wo = b[0];
  triand ta = a[1];
  trior tor = b[1];
  tri0 t0 = a[2];
  tri1 t1b = b[2];
  uwire u = a[3];
  supply0 gnd;
  supply1 vdd;
  wire logic [1:0] lw = a[1:0];
  wire signed [4:0] sw = $signed(a) - $signed(b);
  wire (weak0, weak1) #1 mild = ^a;
  var logic v = 1'b1;
  assign y = w1 ^ w2 ^ t1 ^ {wa, wo, ta, tor} ^ {t0, t1b, u, mild} ^ {lw, gnd, vdd} ^ sw[3:0] ^ {3'b0, v};
endmodule
