// The default net type changed between modules: implicit nets from port connections and
// continuous assignments take wire, tri1 or wand, and every net is declared under none.
`default_nettype tri1
module zy_dn_pulled(input a, output y);
  assign implicit_t1 = a;          // a tri1
  assign y = implicit_t1;
endmodule

`default_nettype wand
module zy_dn_wired(input a, b, output y);
  zy_dn_pulled p0 (a, n0);
  zy_dn_pulled p1 (b, n0);          // two drivers of a wired AND
  assign y = n0;
endmodule

`default_nettype none
module zy_dn_explicit(input wire a, input wire b, output wire y);
  wire n;
  zy_dn_wired w (.a(a), .b(b), .y(n));
  assign y = n;
endmodule
`default_nettype wire
