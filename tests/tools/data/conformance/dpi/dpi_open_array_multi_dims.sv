// Open arrays as DPI formals: unsized unpacked dimensions of bit, logic, int and byte,
// several open dimensions, an open packed dimension, and the array query functions
// applied to the actuals passed.
module k45_dpi_open;
  import "DPI-C" function void k45_sum_bits(input bit [] a, output int total);
  import "DPI-C" function int k45_sum_ints(input int v[], input int n);
  import "DPI-C" function void k45_fill2d(output byte m[][], input int rows, input int cols);
  import "DPI-C" function void k45_scan_logic(input logic [] l[]);
  import "DPI-C" function void k45_pack_words(inout bit [31:0] w[]);
  bit [7:0] bits;
  int vals[8];
  byte grid[4][3];
  logic [3:0] lv[5];
  bit [31:0] words[2:0];
  int total;
  initial begin
    k45_sum_bits(bits, total);
    total += k45_sum_ints(vals, $size(vals));
    k45_fill2d(grid, $size(grid, 1), $size(grid, 2));
    k45_scan_logic(lv);
    k45_pack_words(words);
  end
endmodule
