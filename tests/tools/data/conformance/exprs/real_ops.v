module ex_real;
  real a, b;
  integer i;
  reg r;
  initial begin
    a = 1.5; b = -2.25;
    a = a + b * 3.0 - b / 2.0;
    r = a > b;
    r = a == b;
    i = a;
    a = i;
    a = r ? a : b;
    a = -a;
    a = a ** 2;
  end
endmodule
