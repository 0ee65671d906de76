// mode: v95
// Combinational UDPs over many inputs with ? and b in most columns, rows that cover one
// another with the same output, x outputs for unknown selects, and instances whose inputs are
// constants, selects and expressions.
primitive zy_udp_and_or (y, a, b, c, d, e, f, g, h);
  output y;
  input a, b, c, d, e, f, g, h;
  table
  // a b c d e f g h : y
     1 1 ? ? ? ? ? ? : 1;
     ? ? 1 1 ? ? ? ? : 1;
     ? ? ? ? 1 1 ? ? : 1;
     ? ? ? ? ? ? 1 1 : 1;
     1 1 1 1 ? ? ? ? : 1;
     0 ? 0 ? 0 ? 0 ? : 0;
     ? 0 ? 0 ? 0 ? 0 : 0;
     0 ? ? 0 0 ? ? 0 : 0;
     ? 0 0 ? ? 0 0 ? : 0;
     b 0 b 0 b 0 b 0 : 0;
  endtable
endprimitive

primitive zy_udp_mux4 (y, s1, s0, a, b, c, d);
  output y;
  input s1, s0, a, b, c, d;
  table
     0 0 1 ? ? ? : 1;
     0 0 0 ? ? ? : 0;
     0 1 ? 1 ? ? : 1;
     0 1 ? 0 ? ? : 0;
     1 0 ? ? 1 ? : 1;
     1 0 ? ? 0 ? : 0;
     1 1 ? ? ? 1 : 1;
     1 1 ? ? ? 0 : 0;
     x ? 0 0 0 0 : 0;
     x ? 1 1 1 1 : 1;
     ? x 1 1 1 1 : 1;
     x x 0 1 ? ? : x;
  endtable
endprimitive

module zy_udp_comb_wide_rows (y, m, v, s);
  output y, m;
  input [7:0] v;
  input [1:0] s;
  zy_udp_and_or ao (y, v[0], v[1], v[2] & v[3], 1'b1, v[4], ~v[5], v[6], v[7]);
  zy_udp_mux4 mx (m, s[1], s[0], v[0], 1'b0, v[2] | v[3], 1'bx);
endmodule
