// let declarations with typed formals, defaults, a let in a package and lets used in assertions and procedures.
package ze_let_pkg;
  let max2(int a, int b) = a > b ? a : b;
  let in_range(int v, int lo = 0, int hi = 15) = v >= lo && v <= hi;
endpackage
module ze_let_typed (input logic clk, input logic [7:0] x, y);
  import ze_let_pkg::*;
  let bit_at(logic [7:0] v, int unsigned i) = v[i];
  let sum8(bit [7:0] a, bit [7:0] b) = 9'(a) + 9'(b);
  let rose_any(untyped s) = $rose(s);
  int m;
  always_comb m = max2(x, y);
  a_rng: assert property (@(posedge clk) in_range(x, .hi(200)));
  a_bit: assert property (@(posedge clk) bit_at(x, 0) |-> sum8(x, y) > 0);
  c_rose: cover property (@(posedge clk) rose_any(y[7]));
  initial if (ze_let_pkg::in_range(m, 1)) $display("ok");
endmodule
