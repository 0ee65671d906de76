// Nets declared with data types: logic vectors, packed structs and enums, arrays of nets, user net types of vectors and reals, and scalared and vectored nets.
module dc_net_types;
  typedef logic [1:0] two_t;
  nettype two_t two_net;
  nettype real real_net;
  nettype logic [3:0] nib_net;
  wire logic [1:0] a;
  tri logic t;
  wand logic w;
  wire struct packed { logic x; } s;
  wire enum logic { LO, HI } e;
  wire signed [3:0] sg = -1;
  wire [3:0] arr [2];
  wire scalared [3:0] sc;
  wire vectored [3:0] vc;
  two_net tn [2];
  real_net rn;
  nib_net nn;
  assign arr[0] = 4'h1;
  assign rn = 1.0;
  assign nn = 4'h2;
endmodule
