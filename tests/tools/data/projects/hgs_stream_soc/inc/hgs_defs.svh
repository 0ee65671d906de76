// Build-wide defaults: the clock and reset every register macro falls back on.
`ifndef HGS_DEFS_SVH
`define HGS_DEFS_SVH
`define HGS_DFLT_CLK clk_i
`define HGS_DFLT_RST rst_ni
`define HGS_BUS_BYTES 4
`endif // HGS_DEFS_SVH
