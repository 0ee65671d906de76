// Found in the second directory only, as is the header it includes.
`ifndef ICX_MID_SVH
`define ICX_MID_SVH
`include "icx_tail.svh"
`define ICX_STEP 1'b1
`endif
