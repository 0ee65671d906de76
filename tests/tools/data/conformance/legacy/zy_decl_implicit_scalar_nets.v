// mode: v95
// Implicit nets are scalars of the default kind: made by gate outputs, UDP-free gate inputs and
// instance port connections, then used as gate inputs, as one bit of wider ports (the other
// bits left to extension) and in continuous assignments to declared nets.
module zy_disn_cell (y, a);
  output [3:0] y;
  input [3:0] a;
  assign y = a + 1;
endmodule

module zy_decl_implicit_scalar_nets (out, a, b);
  output [3:0] out;
  input a, b;
  wire [3:0] sum;
  and g0 (n_and, a, b);
  or g1 (n_or, n_and, n_floating);
  zy_disn_cell c0 (sum, n_or);
  zy_disn_cell c1 (wide_out, sum);
  assign out = {n_and, n_or, wide_out, sum[0]};
endmodule
