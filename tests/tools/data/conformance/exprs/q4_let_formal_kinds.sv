// Let declarations with formals of every kind: untyped and typed formals, implicit types
// with signing and ranges, unpacked dimensions, defaults on typed and untyped formals,
// attributes on formals, no formals and empty parentheses; uses with positional, named and
// defaulted actuals in continuous assignments, procedures and assertions.
module q4_lfk_top (input logic clk, input logic [7:0] a, b, output logic [7:0] y);
  let plain = a & b;
  let empty() = a | b;
  let un(untyped x, untyped y = 8'h0F) = x ^ y;
  let typed(logic [7:0] x, int unsigned n = 1) = x << n;
  let signs(signed [7:0] x, bit y = 1'b0) = y ? -x : x;
  let arr(int v [2], int k = 0) = v[k] + v[1 - k];
  let attr((* note *) logic [7:0] x, (* w = 2 *) byte z = 8'd3) = x + z;
  let rng([3:0] lo, [3:0] hi) = {hi, lo};
  int pair [2] = '{3, 4};
  assign y = plain ^ empty() ^ un(a) ^ un(.x(a), .y(b));
  always_comb begin
    int t;
    t = typed(a) + typed(.x(b), .n(2)) + signs(a) + signs(b, 1'b1);
    t += arr(pair) + arr(pair, 1) + attr(a) + attr(.x(b), .z(8'd1)) + rng(a[3:0], b[3:0]);
  end
  a_let: assert property (@(posedge clk) un(a, b) == (a ^ b));
endmodule
