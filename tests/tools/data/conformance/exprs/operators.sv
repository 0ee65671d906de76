module ex_operators;
  logic [7:0] a, b, c;
  logic x;
  int i, j;
  real r;
  initial begin
    c = a + b; c = a - b; c = a * b; c = a / b; c = a % b; i = i ** 2; r = 2.0 ** 0.5;
    c = a & b; c = a | b; c = a ^ b; c = a ~^ b; c = a ^~ b; c = ~a;
    x = &a; x = |a; x = ^a; x = ~&a; x = ~|a; x = ~^a; x = ^~a;
    x = !a; x = a && b; x = a || b; x = a -> b; x = a <-> b;
    x = a == b; x = a != b; x = a === b; x = a !== b; x = a ==? b; x = a !=? b;
    x = a < b; x = a <= b; x = a > b; x = a >= b;
    c = a << 1; c = a >> 1; c = a <<< 1; c = a >>> 1;
    c = -a; c = +a;
    i++; i--; ++i; --i;
    i += 1; i -= 1; i *= 2; i /= 2; i %= 3; i &= 1; i |= 2; i ^= 3; i <<= 1; i >>= 1; i <<<= 1; i >>>= 1;
    j = (i = 3) + 1;
    c = x ? a : b;
    c = a > b ? a : a < b ? b : '0;
  end
endmodule
