// Base definitions of the guarded header set: included by every other header of the set.
`ifndef IGX_BASE_SVH
`define IGX_BASE_SVH
`define IGX_CLK clk_i
`define IGX_RST rst_ni
`define IGX_WORD 32
`define IGX_STRINGIFY(x) `"x`"
`endif
