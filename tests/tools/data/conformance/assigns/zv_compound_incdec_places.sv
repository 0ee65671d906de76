// Increment, decrement and every compound assignment operator as statements, in for-loop
// steps, inside expressions with parentheses, on array elements, members and queue ends.
module zv_cip_top;
  int i = 1, j, k[3];
  logic [7:0] v = 8'h0f;
  struct { int c; } s;
  int q[$] = {1};
  initial begin
    i++; ++i; i--; --i;
    i += 2; i -= 1; i *= 3; i /= 2; i %= 5;
    v &= 8'h3c; v |= 8'h01; v ^= 8'hff;
    v <<= 1; v >>= 2; v <<<= 1; v >>>= 1;
    for (int a = 0, b = 9; a < b; a++, b--, j += 2) k[a % 3]++;
    j = (i++) + (--i);
    j = (k[1] += 4) * 2;
    s.c++;
    --s.c;
    q[0] *= 7;
    q[$]--;
    k[i % 3] <<= (j -= 1);
    while ((j--) > 0) if ((i += 1) > 20) break;
    $display("%0d %0d %h %p %0d %p", i, j, v, k, s.c, q);
  end
endmodule
