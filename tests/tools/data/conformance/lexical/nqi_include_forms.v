// Include forms: a file named by a string, the same guarded file again with a comment after
// the directive, a file named through a macro, a nested include by a relative path, and an
// include of module items inside a module body.
`include "nqi_defs.vh"
`include "nqi_defs.vh" // the guard leaves the second copy empty
`define NQI_ITEMS_FILE "nqi_items.vh"
module nqi_forms (input [`NQI_W-1:0] a, output [`NQI_W-1:0] y);
`include `NQI_ITEMS_FILE
endmodule
