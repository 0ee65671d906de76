// Open array formals: unsized unpacked, open packed and unpacked together, two open unpacked
// dimensions, outputs and inouts of open arrays, and calls with arrays of several sizes.
module dp_open_dims;
  import "DPI-C" function int sum_all(input int a []);
  import "DPI-C" function void fill_bits(output bit [] v [], input int n);
  import "DPI-C" function void swap_rows(inout logic [7:0] m [][]);
  import "DPI-C" function int count_set(input logic [] v);
  import "DPI-C" function void scale_reals(inout real r []);
  int a4 [4], a8 [8];
  bit [3:0] b3 [3];
  logic [7:0] m2 [2][3];
  logic [15:0] wide;
  real rs [5];
  int n;
  initial begin
    n = sum_all(a4) + sum_all(a8);
    fill_bits(b3, 3);
    swap_rows(m2);
    n += count_set(wide) + count_set(wide[7:0]);
    scale_reals(rs);
  end
endmodule
