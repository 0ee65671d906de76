// Packed structures are integral: two packed typedefs of one width assigned to each other,
// through a cast and to a vector, equivalent unpacked element types written differently
// (bit vectors, int unsigned, packed arrays of equal bits), and a signed packed vector array
// copied to an integer array.
module zr_ps_top;
  typedef struct packed { logic [3:0] a; } one_t;
  typedef struct packed { logic [1:0] b, c; } two_t;
  typedef bit [7:0] b8_t;
  one_t x;
  two_t y;
  b8_t ab [4];
  byte unsigned cb [4];
  logic [7:0] la [4];
  logic [0:7] lc [4];
  logic signed [31:0] sa [4];
  integer ic [4];
  bit [1:0][3:0] pa [2];
  bit [7:0] pc [2];
  real ra [2];
  realtime rc [2];
  initial begin
    x = y;
    y = x;
    x = one_t'(y);
    y = {x.a[1:0], 2'b01};
    ab = cb;
    cb = ab;
    la = lc;
    sa = ic;
    ic = sa;
    pc = pa;
    pa = pc;
    ra = rc;
    $display("%h %h %p %p", x, y, ab, pa);
  end
endmodule
