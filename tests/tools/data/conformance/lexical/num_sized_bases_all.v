// Sized and unsized literals in every base, with upper-case base letters, blanks between size,
// base and digits, and x, z and ? digits that fill the upper bits.
module lx_sized_bases;
  reg [15:0] a;
  reg [3:0] n;
  reg [63:0] w;
  initial begin
    a = 16'B1010_0101_1111_0000;
    a = 16'O17_7777;
    a = 16'D65535;
    a = 16'HfEdC;
    a = 16 'h x;
    a = 16'b z1;
    a = 16'o?7;
    a = 'b1;
    a = 'o777;
    a = 'hx;
    n = 4'd x;
    n = 4'dZ;
    n = 4'd?;
    w = 64'hffff_0000_ffff_0000_;
    w = 64'd18446744073709551615;
    w = 'd4294967295;
    w = -32 'sd 1;
  end
endmodule
