// let declarations with typed and untyped formals and defaults, used in expressions and
// conditions; min:typ:max expressions in delays and parameters.
module zt_ex_let_minmax;
  let max2(a, b) = a > b ? a : b;
  let in_range(int v, int lo = 0, int hi = 9) = v >= lo && v <= hi;
  let low_bits(logic [7:0] v, int n = 4) = v & ((1 << n) - 1);
  parameter int P = 1:2:3;
  logic [7:0] x = 8'h5c, y;
  int n;
  initial begin
    n = max2(3, 7);
    n = max2(x, 8'd200);
    if (in_range(n)) n++;
    if (in_range(.v(n), .hi(20))) n--;
    y = low_bits(x);
    y = low_bits(x, 2);
    #(1:2:3) y = x;
    #(P) n = max2(n, P);
  end
endmodule
