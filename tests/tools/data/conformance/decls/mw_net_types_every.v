// Every net type of Verilog 2001 with a range, signing, a delay, vectored and scalared forms,
// trireg with each charge strength and a decay delay, and drive strengths of every pair.
module mw_net_types_every (a, y);
  input [3:0] a;
  output [3:0] y;
  wire w;
  wire signed [3:0] ws;
  tri vectored [7:0] tv;
  tri scalared [7:0] ts;
  wand #1 wa;
  wor #(1, 2) wo;
  triand [1:0] ta;
  trior [1:0] tor;
  tri0 t0;
  tri1 t1;
  supply0 s0;
  supply1 s1;
  trireg tr;
  trireg (small) tr_s;
  trireg (medium) vectored [3:0] tr_m;
  trireg (large) #(0, 0, 50) tr_l;
  trireg #(1, 2, 3) tr_d;
  wire (supply0, supply1) d_ss = a[0];
  wire (strong0, pull1) d_sp = a[1];
  wire (pull0, weak1) d_pw = a[2];
  wire (weak0, highz1) d_wh = a[3];
  wire (highz0, strong1) d_hs = a[0];
  wire (supply1, weak0) d_rev = a[1];
  assign w = a[0], ws = a, tv = {a, a}, ts = {2{a}};
  assign wa = a[1], wo = a[2], ta = a[1:0], tor = a[3:2];
  assign tr = a[0], tr_s = a[1], tr_m = a, tr_l = a[2], tr_d = a[3];
  assign y = {w ^ wa ^ wo ^ t0 ^ t1 ^ s0 ^ s1, tr ^ tr_s ^ tr_l ^ tr_d, d_ss ^ d_sp ^ d_pw, d_wh ^ d_hs ^ d_rev}
             ^ ws ^ tv[3:0] ^ ts[7:4] ^ {ta, tor} ^ tr_m;
endmodule
