// An imported task, an import with a 64-bit output, and a context import with a default
// argument value called without it.
module k45u_dpi;
  import "DPI-C" task k45u_task(input int n);
  import "DPI-C" function void k45u_r(output bit [63:0] r);
  import "DPI-C" context function int unsigned k45u_d(input int a = 5);
  bit [63:0] r;
  initial begin k45u_task(2); k45u_r(r); void'(k45u_d()); end
endmodule
