// Shared bus definitions.
`ifndef BUS_DEFS_VH
`define BUS_DEFS_VH
`define BUS_W 8
`define MAX(a, b) ((a) > (b) ? (a) : (b))
`define REG_DFF(q, d, clk) always @(posedge clk) q <= d;
`endif
