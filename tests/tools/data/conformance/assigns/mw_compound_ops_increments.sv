// Assignment operators of every kind, increments and decrements as statements and inside
// expressions, a prefix increment with an attribute, intra-assignment event controls with
// iff guards and delays written as time literals.
module mw_compound_ops_increments (input logic clk, en, input logic [7:0] b, output logic [7:0] a);
  int x, y;
  initial begin
    x = 1;
    x += 2; x -= 1; x *= 3; x /= 2; x %= 5;
    x &= 7; x |= 8; x ^= 3;
    x <<= 1; x >>= 1; x <<<= 2; x >>>= 1;
    x++; x--; ++x; --x;
    ++ (* counted *) x;
    y = x++ + --x;
    y = (x += 2) * 2;
    for (int i = 0; i < 4; i += 2) y -= i;
    a = @(posedge clk iff en) b;
    a <= #1ns b;
    a = repeat (2) @(negedge clk iff !en) b;
    a = #(2.5ns) b + 8'(y);
  end
endmodule
