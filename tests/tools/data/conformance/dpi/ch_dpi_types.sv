package dpi_types_dp;
  typedef struct { int a; byte b; } cs_t;
  import "DPI-C" function void take_struct(input cs_t s);
  import "DPI-C" function void take_open(input int arr[], output logic [7:0] o[]);
  import "DPI-C" function chandle mk();
  import "DPI-C" function string nm(input int id);
  import "DPI-C" function shortreal sr(input shortreal x);
  import "DPI-C" function bit [31:0] v32(input bit [31:0] x);
  import "DPI-C" context function int ctx_f();
  export "DPI-C" function pk_f;
  function int pk_f(); return 1; endfunction
endpackage
module dpi_types_m import dpi_types_dp::*; ; initial begin automatic chandle h = mk(); $display(nm(1)); end endmodule
