// Widths and helper macros shared by every file of the SoC; safe to include many times.
`ifndef SOC_DEFS_SVH
`define SOC_DEFS_SVH
`define SOC_ADDR_W 32
`ifdef SOC_WIDE_BUS
  `define SOC_DATA_W 64
`else
  `define SOC_DATA_W 32
`endif
`define SOC_STRB_W (`SOC_DATA_W / 8)
// A flop with an active-low asynchronous reset.
`define SOC_FF(q, d, init, clk, rst_n) \
  always_ff @(posedge clk or negedge rst_n) \
    if (!rst_n) q <= init; \
    else q <= d;
`endif
