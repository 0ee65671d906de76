// Underscores inside every kind of number.
module lx_underscores;
  int i;
  logic [31:0] h;
  real r;
  initial begin
    i = 1_000_000;
    h = 32'hdead_beef;
    h = 32'b1010_1010__1111_0000_1100_0011_0101_1010;
    h = 'o7_7;
    r = 1_0.2_5;
    r = 6.02_2e2_3;
    r = 1_2e-1_0;
  end
endmodule
