// DPI imports with string outputs, unsized packed open formals, open unpacked arrays of
// several dimensions and a chandle round trip, called with arrays of fixed sizes.
module r44_do_top;
  import "DPI-C" function void r44_do_name(output string s, input int id);
  import "DPI-C" function int r44_do_popcount(input logic [] v);
  import "DPI-C" function void r44_do_fill(output bit [7:0] dst [][], input int seed);
  import "DPI-C" function chandle r44_do_open(input string path);
  import "DPI-C" function void r44_do_close(input chandle h);
  string nm;
  logic [31:0] w = 32'hf0f0;
  logic [99:0] big;
  bit [7:0] grid [2][3];
  int n;
  chandle h;
  initial begin
    r44_do_name(nm, 3);
    n = r44_do_popcount(w) + r44_do_popcount(big);
    r44_do_fill(grid, n);
    h = r44_do_open(nm);
    if (h != null) r44_do_close(h);
  end
endmodule
