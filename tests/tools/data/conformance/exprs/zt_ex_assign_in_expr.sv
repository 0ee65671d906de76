// Assignment operators inside expressions (parenthesised), increments in indexes and
// conditions, and compound assignments on integral and real operands.
module zt_ex_assign_in_expr;
  int a [8];
  int i, j, n = 5;
  real r = 1.0;
  logic [7:0] v = 8'h81;
  logic signed [7:0] sv = -8'sd4;
  initial begin
    i = 0;
    a[i++] = 1;
    a[++i] = 2;
    while ((n = n - 1) > 0) j += n;
    if ((j = a[0] + a[2]) != 0) j--;
    i = (j += 2) * 2;
    v <<= 1;
    v >>= 2;
    sv >>>= 1;
    v |= 8'h0f;
    v &= ~8'h01;
    v ^= 8'hff;
    j %= 3;
    r += 0.5;
    r *= 2;
    r /= 3;
    r -= i;
    for (i = 0; i < 8; a[i++] = i) ;
  end
endmodule
