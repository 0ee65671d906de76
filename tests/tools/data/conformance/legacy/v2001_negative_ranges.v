// Vectors and memories with negative and reversed ranges, selects of them, parameters as range
// bounds, a defparam of an expression, and names holding the dollar sign.
module lg_neg_leaf;
  parameter P = 1;
  parameter Q = P * 2;
  wire [Q-1:0] w;
endmodule
module lg_neg_ranges;
  parameter LO = -4, HI = -1;
  reg [HI:LO] v;
  wire [-1:-4] w;
  reg [7:0] m [-2:2];
  reg [0:7] be;
  reg a$b, c$;
  integer i;
  lg_neg_leaf u ();
  defparam u.P = 2 * HI + 9;
  initial begin
    v = 4'b1010;
    v[-2] = 1'b0;
    v[-1:-3] = 3'b111;
    m[-2] = 8'h01;
    m[2][7:4] = v;
    be[0:3] = v;
    be[4] = v[LO];
    i = m[-1] + w[-4];
    a$b = c$;
  end
endmodule
