// Macros defined inside nested conditionals, a macro used in a type, and an undefined name skipping a branch.
`define LXC_W 8
`define LXC_T logic [`LXC_W-1:0]
`ifdef LXC_W
  `ifndef LXC_NOPE
    `define LXC_BOTH 1
  `elsif LXC_W
    `define LXC_BOTH 2
  `else
    `define LXC_BOTH 3
  `endif
`endif
module lx_macro_cond;
  `LXC_T v;
  int b = `LXC_BOTH;
`undef LXC_W
`ifdef LXC_W
  this text is skipped and never read
`endif
endmodule
