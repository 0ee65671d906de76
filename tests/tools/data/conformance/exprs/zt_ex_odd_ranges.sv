// Vectors with negative and ascending ranges: bit-selects, part-selects and indexed
// part-selects in both directions, and widths taken from the ranges.
module zt_ex_odd_ranges;
  logic [-1:-8] neg;
  logic [0:15] asc;
  logic [15:0] desc;
  logic [3:0] n4;
  int i = 4;
  initial begin
    neg = 8'ha5;
    n4 = neg[-1:-4];
    n4 = neg[-5 -: 4];
    asc = 16'h1234;
    n4 = asc[0:3];
    n4 = asc[i +: 4];
    n4 = asc[i + 3 -: 4];
    desc = asc;
    n4 = desc[i +: 4] ^ desc[15 -: 4];
    desc[i*2 +: 2] = 2'b11;
    asc[i] = neg[-8];
    i = $bits(neg) + $left(asc) + $right(neg);
  end
endmodule
