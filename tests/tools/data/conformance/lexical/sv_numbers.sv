module lex_sv_numbers;
  logic [31:0] a;
  logic [127:0] wide;
  real r;
  shortreal s;
  time t;
  initial begin
    a = '0;
    a = '1;
    a = 'x;
    a = 'z;
    a = 'X;
    a = 'Z;
    wide = '1;
    wide = 128'hFFFF_FFFF_FFFF_FFFF_FFFF_FFFF_FFFF_FFFF;
    r = 1step;
    t = 10ns;
    t = 1.5us;
    t = 100ps;
    t = 3fs;
    t = 2ms;
    t = 1s;
    s = 1.0;
  end
endmodule
