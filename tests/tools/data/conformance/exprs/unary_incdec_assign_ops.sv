// Increment and decrement before and after operands of every integral kind and of reals,
// assignment operators used as values in parentheses, and operators on single bits.
module ex_unary_incdec;
  int i;
  byte b;
  logic [3:0] n;
  real r;
  bit t;
  int arr [3];
  initial begin
    i++; ++i; i--; --i;
    b++; --b;
    n++; n--;
    r++; --r;
    arr[i++] = ++i;
    i = (b += 2) + (n -= 1);
    i = (i <<= 1) | (i >>= 1);
    t = ~t;
    t = !t;
    t = -t;
    t = &t | ^t;
    if ((i = 5) > 4) i = 0;
  end
endmodule
