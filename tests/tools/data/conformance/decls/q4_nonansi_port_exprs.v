// Verilog port lists of expressions: a port reference, a part select, a bit select, a
// concatenation of references and selects, explicit ports naming each of these, with the port declared before and after its net.
module q4_npe_leaf (a, b[1:0], c[2], {d, e[3:2]}, .f(g), .h({i, j[0]}), .m(n[3:1]));
  input a;
  input [3:0] b;
  input [3:0] c;
  wire [3:0] e;
  input d;
  input [3:0] e;
  input g;
  output i;
  output [1:0] j;
  reg i;
  input [3:0] n;
  wire [1:0] j = b[1:0] & {2{c[2]}};
  always @(a or d or e or g) i = a ^ d ^ (|e) ^ g;
endmodule
module q4_npe_top;
  reg a, d, g;
  reg [1:0] b;
  reg c;
  reg [1:0] e;
  wire [2:0] ij;
  reg [2:0] n;
  q4_npe_leaf u0 (a, b, c, {d, e}, g, ij, n);
endmodule
