module ex_ops_all;
  logic [7:0] a = 8'h3c, b = 8'h0f, y;
  logic signed [7:0] sa = -8'sd3;
  logic l;
  int i = 7, j = 2, k;
  real r = 1.5;
  initial begin
    y = a + b; y = a - b; y = a * b; y = a / b; y = a % b; y = a ** 2;
    y = a & b; y = a | b; y = a ^ b; y = a ~^ b; y = a ^~ b; y = ~a;
    l = &a; l = ~&a; l = |a; l = ~|a; l = ^a; l = ~^a;
    l = a == b; l = a != b; l = a === b; l = a !== b; l = a ==? b; l = a !=? b;
    l = a < b; l = a <= b; l = a > b; l = a >= b;
    l = !l; l = l && 1'b1; l = l || 1'b0; l = l -> 1'b1; l = l <-> 1'b0;
    y = a << 2; y = a >> 1; y = sa <<< 1; y = sa >>> 1;
    y = l ? a : b;
    y = {a[3:0], b[7:4]}; y = {2{a[3:0]}};
    k = i++; k = ++i; k = i--; k = --i;
    i += 2; i -= 1; i *= 3; i /= 2; i %= 5; i &= 3; i |= 8; i ^= 1; i <<= 1; i >>= 1; i <<<= 1; i >>>= 1;
    k = -i; k = +i;
    r = r * 2.0 + r / 3.0 - r ** 0.5;
    l = r > 1.0;
    l = a inside {8'h3c, [8'h40:8'h50]};
    k = $signed(a) + $unsigned(sa);
    k = (i + j) * (i - j);
  end
endmodule
