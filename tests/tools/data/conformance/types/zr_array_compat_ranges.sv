// Unpacked array assignment compatibility: equal element counts with different ranges and
// directions, equivalent element types written differently, packed arrays of equal widths
// of other shapes, and a multi-dimensional copy between differently indexed arrays.
module zr_ac_top;
  typedef bit signed [31:0] s32_t;
  int a [0:3];
  s32_t b [4:1];
  int c [4];
  logic [7:0] pk_a [2];
  logic [1:0][3:0] pk_b [1:2];
  bit [3:0][7:0] word;
  int unsigned grid_a [2][3];
  bit [31:0] grid_b [1:2][3:1];
  int unsigned sums [3];
  initial begin
    a = '{1, 2, 3, 4};
    b = a;
    c = b;
    a = c;
    pk_a = '{8'h1, 8'h2};
    word = 32'hdead_beef;
    word = {word[1:0], word[3:2]};
    grid_a = '{'{1, 2, 3}, '{4, 5, 6}};
    grid_b = grid_a;
    sums = grid_a[1];
    $display("%p %p %p %p", b, c, grid_b, sums);
  end
endmodule
