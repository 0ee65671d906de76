`ifndef RP_CONFIG_SVH
`define RP_CONFIG_SVH
`define RP_XLEN 32
`define RP_HAS_MUL
`define RP_RESET_PC 32'h0000_0080
`define RP_REG(name, width) logic [(width)-1:0] name``_q, name``_d;
`ifndef SYNTHESIS
`define RP_ASSERT_KNOWN(sig, clk) assert property (@(posedge clk) !$isunknown(sig)) else $error(`"sig unknown`");
`else
`define RP_ASSERT_KNOWN(sig, clk)
`endif
`endif
