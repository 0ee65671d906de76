module de_sv_nets;
  uwire u;
  wire logic wl;
  wire [3:0] wv;
  tri logic [1:0] tl;
  interconnect ic;
  var logic vl;
  var [3:0] vv;
  var int vi;
  nettype logic [7:0] byte_net;
  byte_net bn;
  assign u = 1'b0;
  assign wl = u;
endmodule
