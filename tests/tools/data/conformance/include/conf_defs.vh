`ifndef CONF_DEFS_VH
`define CONF_DEFS_VH
`define CONF_W 16
`define CONF_DECL(n) wire n;
`endif
