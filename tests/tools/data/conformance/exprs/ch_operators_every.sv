module operators_every_m;
  logic [7:0] a, b, y; logic s; int i; real r;
  initial begin
    y = a ** 2; y = a <<< 1; y = a >>> 1; s = a ==? b; s = a !=? b; s = a === b; s = a !== b;
    s = a inside {[1:3], 5, b}; s = (a -> b); s = (a <-> b); y = ~^a; y = ^~a; y = ~&a; y = ~|a;
    y += 1; y -= 1; y *= 2; y /= 2; y %= 3; y &= 1; y |= 1; y ^= 1; y <<= 1; y >>= 1; y <<<= 1; y >>>= 1;
    i++; ++i; i--; --i; r = r ** 0.5; r++;
    y = s ? a : b; y = {a, b} >> 8; y = {2{a[3:0]}}; y = {<<{a}}; y = {>>4{a}}; y = {<<byte{a}};
    if ((i = 3) > 2) ; y = a[3+:2]; y = a[7-:2]; y = 8'(a + 1); y = signed'(b); y = unsigned'(b);
    y = type(a)'(b); i = $bits(a) + $clog2(9) + $size(a) + $left(a) + $right(a) + $high(a) + $low(a) + $increment(a) + $dimensions(a);
    s = $onehot(a) | $onehot0(a) | $isunknown(a); i = $countones(a) + $countbits(a, 1'b1, 1'bx);
    y = {a, {b}}; y = {{4{1'b0}}, a[3:0]};
  end
endmodule
