// Includes made by a macro whose text quotes its argument into a file name, an include inside
// a branch not taken (whose file need not exist), and the file and line macros in a unit.
`include "nqi_defs.vh"
`define NQI_INC(f) `include `"f`"
package nqi_mt_pkg;
  `NQI_INC(nqi_pkg_items.svh)
endpackage
`ifdef NQI_NEVER_SET
`include "nqi_no_such_file.vh"
`endif
module nqi_mt_use (output nqi_mt_pkg::nqi_word_t y);
  assign y = nqi_mt_pkg::nqi_inc('0);
  initial $display(`__FILE__, `__LINE__);
endmodule
