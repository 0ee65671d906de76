// Names of the configuration packages, used through macros.
`ifndef DEFS_SVH
`define DEFS_SVH
`include "types.svh"
`define CFG_PKG cfg_pkg
`define BUS_PKG bus_pkg
`endif
