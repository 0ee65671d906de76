module lx_numbers_edge;
  logic [127:0] big;
  logic [7:0] b;
  logic [3:0] n;
  int i;
  real r;
  time t;
  initial begin
    big = 128'hFFFF_FFFF_FFFF_FFFF_FFFF_FFFF_FFFF_FFFF;
    big = 'hDEAD_BEEF_0123_4567_89AB;
    b = 8'b1010_xxzz;
    b = 8'bZ;
    b = 8'sh7F;
    b = 'x;
    b = 'z;
    b = '0;
    b = '1;
    n = 4'd15;
    n = 4 'b 1?0?;
    i = 1_000_000;
    i = -32'sd2147483647;
    i = 'sd5;
    i = 32'o17_7;
    r = 1.5e3;
    r = 2E-2;
    r = 3.0_0;
    r = 1e+3;
    t = 5ns;
    t = 1.5us;
    t = 10ps;
    t = 2s;
    t = 100fs;
    t = 3ms;
    #1step;
  end
endmodule
