// A macro whose body undefines itself: its first use expands in full, later tests of the name
// see it gone; a macro whose body redefines itself with a new body; and a macro that, used
// once, undefines another one that a later `ifdef tests.
`define zp_once wire zp_once_w; `undef zp_once
`define zp_count 1
`define zp_bump `undef zp_count `define zp_count 2
`define zp_victim 7
`define zp_kill `undef zp_victim

module zp_macro_undef_self;
  `zp_once
`ifdef zp_once
  wire zp_still_defined;
`else
  wire zp_gone;
`endif
  localparam int zp_before = `zp_count;
  `zp_bump
  localparam int zp_after = `zp_count;
  `zp_kill
`ifndef zp_victim
  wire zp_victim_gone;
`endif
  initial $display("%0d %0d", zp_before, zp_after);
endmodule
