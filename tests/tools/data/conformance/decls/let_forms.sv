// let declarations with typed and untyped formals, defaults, in a package and used in assertions and expressions.
package dc_let_pkg;
  let max2(a, b) = a > b ? a : b;
endpackage
module dc_let_forms (input logic clk, input logic [7:0] x, y);
  import dc_let_pkg::max2;
  let in_range(int v, int lo = 0, int hi = 255) = v >= lo && v <= hi;
  let both = x && y;
  logic [7:0] m, k;
  always_comb m = max2(x, y);
  assert property (@(posedge clk) in_range(x, .hi(200)) |-> both);
  initial if (in_range(m)) k = dc_let_pkg::max2(m, 8'd1);
endmodule
