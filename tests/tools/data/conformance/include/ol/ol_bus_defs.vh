`ifndef OL_BUS_DEFS_VH
`define OL_BUS_DEFS_VH
`define OL_BUS_W 16
`define OL_HI(x) x[`OL_BUS_W-1:`OL_BUS_W/2]
`endif
