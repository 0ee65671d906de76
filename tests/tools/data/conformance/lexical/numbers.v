module lex_numbers;
  reg [63:0] a;
  integer i;
  real r;
  initial begin
    a = 'h0;
    a = 8'b1010_1010;
    a = 16'hDEAD;
    a = 16'HbeEF;
    a = 12'o777;
    a = 10'd1023;
    a = 'b1;
    a = 4'bxz0?;
    a = 8'sb1111_0000;
    a = 8 'h FF;
    a = 32'hdead_beef_;
    a = 64'hFFFF_FFFF_FFFF_FFFF;
    a = 4'hz;
    a = 'dx;
    a = 'd?;
    i = -8'd5;
    i = 123_456;
    r = 1.5;
    r = 1.5e3;
    r = 2E-4;
    r = 0.5e+10;
    r = 1_000.000_1;
    r = 3e2;
  end
endmodule
