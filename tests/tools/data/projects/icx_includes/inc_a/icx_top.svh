`ifndef ICX_TOP_SVH
`define ICX_TOP_SVH
`include "icx_cfg.svh"
`include "icx_mid.svh"
`define ICX_MSB (`ICX_W - 1)
`endif
