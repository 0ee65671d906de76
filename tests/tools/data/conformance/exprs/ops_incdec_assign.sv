// Increment, decrement and every compound assignment operator, inside expressions and for loops.
module ex_incdec;
  int i, j, k;
  logic [7:0] v;
  initial begin
    i = 5;
    j = i++;
    k = --i;
    i += 2; i -= 1; i *= 3; i /= 2; i %= 5;
    v = 8'hf0;
    v &= 8'h3c; v |= 8'h01; v ^= 8'hff;
    v <<= 1; v >>= 2; v <<<= 1; v >>>= 1;
    for (int n = 0; n < 4; n += 2) j++;
    k = (i += 1) + (j -= 1);
  end
endmodule
