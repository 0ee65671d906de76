// let declarations with untyped and typed formals and defaults, in a module and a package,
// used in continuous assignments, procedural code, assertions and other lets.
package sa_let_pkg;
  let max2(a, b) = a > b ? a : b;
  let in_range(int v, int lo = 0, int hi = 15) = v >= lo && v <= hi;
endpackage
module sa_let_uses (input logic clk, input logic [7:0] x, y, output logic [7:0] m);
  import sa_let_pkg::*;
  let both_high(logic p, logic q) = p && q;
  let max3(a, b, c) = max2(max2(a, b), c);
  let at_clk(sig) = $past(sig, 1, 1'b1, @(posedge clk));
  assign m = max3(x, y, 8'd7);
  always_comb if (!in_range(x, , 200)) $display("out of range");
  a_bounds : assert property (@(posedge clk) in_range(y) |=> max2(x, y) >= y);
  a_hist : assert property (@(posedge clk) both_high(x[0], y[0]) |-> at_clk(x[1]) == 1'b0 || 1);
  initial begin
    int k;
    k = sa_let_pkg::max2(3, 4) + max3(1, 2, 3);
  end
endmodule
