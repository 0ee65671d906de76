// Address map and field positions of the GPIO hub, shared by every file of the hub.
`ifndef GH_DEFS_VH
`define GH_DEFS_VH
`define GH_ADDR_W     8
`define GH_DATA_W     32
`define GH_REG_OUT    8'h00
`define GH_REG_OE     8'h04
`define GH_REG_IN     8'h08
`define GH_REG_IRQ_EN 8'h0c
`define GH_REG_IRQ_ST 8'h10
`define GH_REG_DEB    8'h14
`define GH_SYNC_STAGES 2
`define GH_HIT(addr, reg) ((addr) == (reg))
`endif
