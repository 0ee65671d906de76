// `ifdef, `ifndef, `elsif and `else chains nested three deep, with defines made and removed
// between them and macros used in every branch, and directives in a skipped branch.
`define LX_A
`define LX_B 2
module lx_ifdef_chains;
  reg [3:0] r;
  initial begin
`ifdef LX_NONE
    r = 0;
  `ifdef LX_A
    r = `UNDEFINED_MACRO_IN_SKIPPED_TEXT;
  `endif
`elsif LX_A
  `ifndef LX_B
    r = 1;
  `elsif LX_NONE
    r = 2;
  `else
    `ifdef LX_B
      r = `LX_B;
    `endif
  `endif
`else
    r = 3;
`endif
`undef LX_B
`ifndef LX_B
    r = r + 1;
`endif
  end
endmodule
