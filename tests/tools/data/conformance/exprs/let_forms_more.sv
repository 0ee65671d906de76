// let declarations with no formals, typed and untyped formals, defaults, in packages, modules
// and blocks, used in expressions, assertions and other lets.
package ex_let_pkg;
  let max2(a, b) = a > b ? a : b;
endpackage
module ex_let_more (input logic clk, input logic [7:0] x, w, output logic [7:0] y, z);
  import ex_let_pkg::*;
  let zero = 8'd0;
  let inc(untyped v, int step = 1) = v + step;
  let in_rng(logic [7:0] v, lo = 0, hi = 255) = v >= lo && v <= hi;
  let both(a, b) = max2(inc(a), b);
  assign y = both(x, w);
  always_ff @(posedge clk) begin
    let half(v) = v >> 1;
    z <= half(x) + zero;
  end
  assert property (@(posedge clk) in_rng(x, 0, 200) |-> in_rng(y));
  initial $display("%0d", inc(3, 2) + ex_let_pkg::max2(1, 2));
endmodule
