// Include forms built by macros: a path whose folder and file are macro arguments quoted by
// the macro text, with a block comment after the directive, and includes in the branches of
// an `ifdef chain where only the taken branch's file exists.
`define NQI_X_DIR nqi
`define NQI_X_PATH(d, f) `"d/f`"
module nqi_path_macro (input a, output y);
`include `NQI_X_PATH(`NQI_X_DIR, nqi_inner.vh) /* block comment after the file */
  assign y = nqi_parity;
endmodule
`ifdef NQI_X_UNSET
`include "nqi_absent.vh"
`elsif NQI_X_DIR
`include "nqi_defs.vh"
`else
`include "nqi_absent2.vh"
`endif
module nqi_after_chain (input [`NQI_W-1:0] a, output y); assign y = ^a; endmodule
