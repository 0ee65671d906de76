// Arithmetic, relational, logical and conditional operators on real and mixed real/integral operands.
module ex_ops_real;
  real a = 1.5, b = -2.0, c;
  int i = 3;
  bit t;
  initial begin
    c = a + i;
    c = a * b / 2 - i;
    c = a ** 2.0;
    c = -a;
    t = a < b || a >= i;
    t = !a && b;
    t = a == 1.5 ? 1 : 0;
    c = t ? a : i;
    c = (a != b) + 0.25;
    a++;
    b -= 0.5;
  end
endmodule
