// Open arrays with packed dimensions kept and unpacked ones open, an open packed dimension
// on an output, inout open arrays of int unsigned, and an export declared before its function.
module k45s_dpi;
  import "DPI-C" function void f2(input bit [7:0] a [][], output logic [] b);
  import "DPI-C" function void f3(input logic [3:0][7:0] w [], inout int unsigned c []);
  export "DPI-C" function late_fn;
  bit [7:0] m [2][3];
  logic [5:0] o;
  logic [3:0][7:0] ws [4];
  int unsigned cs [5];
  initial begin f2(m, o); f3(ws, cs); end
  function int late_fn(); return 1; endfunction
endmodule
