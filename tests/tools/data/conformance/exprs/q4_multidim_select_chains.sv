// Selects through multi-dimensional packed and unpacked arrays: every depth of index on a
// three-dimensional packed array, part and indexed selects of inner dimensions, slices of
// unpacked dimensions, selects of packed struct arrays and their members, selects of
// parameters and of localparam strings, and array query functions with a dimension.
module q4_msc_top;
  typedef struct packed { logic [3:0] hi, lo; } pair_t;
  localparam logic [15:0] P = 16'hBEEF;
  localparam string NAME = "abcd";
  logic [1:0][3:0][7:0] x;
  logic [7:0] m [4][2];
  logic [7:0] slice [2][2];
  pair_t [3:0] ps;
  logic [31:0] flat;
  logic [7:0] b;
  logic [3:0] nib;
  int n;
  initial begin
    x[1][2] = 8'h1;
    x[0] = 32'h12345678;
    x[1][3:2] = 16'hABCD;
    x[1][1][7:4] = 4'h5;
    x[0][0][0] = 1'b1;
    x[1][2 +: 2] = '0;
    b = x[0][3];
    nib = x[1][0][3 -: 4];
    flat = x[1];
    slice = m[1:2];
    m[0] = '{8'h0, 8'h1};
    m[3][1][0] = 1'b1;
    ps[2].hi = 4'h7;
    ps[1:0] = {8'h12, 8'h34};
    nib = ps[3][7:4];
    b = ps[0];
    nib = P[11:8] ^ P[3 +: 4];
    b = NAME[1];
    n = $left(x, 2) + $right(x, 3) + $size(m, 2) + $dimensions(x) + $unpacked_dimensions(m) + $increment(x, 1);
  end
endmodule
