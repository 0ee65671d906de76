// Operators applied to operand mixes: reals with integers in arithmetic, power and comparison,
// modulus of negative values, logical and bitwise operators on 4-state values with x,
// wildcard equality with x and z on the right, shifts by variable and x amounts, reductions
// of one bit and of wide values, and equivalence and implication of vectors.
module zv_oom_top;
  real r = 2.0;
  int i = -7, j = 3;
  logic [3:0] x = 4'b10x1, m;
  logic [127:0] wide = '1;
  logic one = 1'b1;
  bit t;
  initial begin
    r = r ** 3 + i / j + i % j - 1.5 * j;
    t = r > i && r != j;
    i = i % -3 + (-i) % 3;
    m = x & 4'b1100 | ~x ^ 4'b0101;
    t = x ==? 4'b1xz1;
    t = x !=? 4'b10?0;
    m = x << j >> x[1:0];
    m = x <<< 1'bx;
    t = &one | ^wide | ~|wide[7:0] | ~^x;
    t = (x <-> 4'b0) || (m -> x);
    $display("%f %0d %b %b", r, i, m, t);
  end
endmodule
