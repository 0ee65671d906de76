// Each Verilog version of `begin_keywords lets the later keywords be names.
`begin_keywords "1364-1995"
module lx_bk_95;
  reg generate, genvar, signed, automatic, localparam;
  initial generate = signed;
endmodule
`end_keywords
`begin_keywords "1364-2001"
module lx_bk_01;
  reg uwire, logic, bit;
  genvar i;
  initial logic = uwire;
endmodule
`end_keywords
`begin_keywords "1364-2001-noconfig"
module lx_bk_01nc;
  reg config, design, liblist, instance, cell, use, incdir, library;
  initial config = cell;
endmodule
`end_keywords
`begin_keywords "1364-2005"
module lx_bk_05;
  wire int, interface, logic;
  wire [1:0] bit;
  assign int = logic;
endmodule
`end_keywords
