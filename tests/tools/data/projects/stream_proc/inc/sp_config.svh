`ifndef SP_CONFIG_SVH
`define SP_CONFIG_SVH
`include "sp_macros.svh"
`define SP_LANES 4
`define SP_WORD 16
`endif
