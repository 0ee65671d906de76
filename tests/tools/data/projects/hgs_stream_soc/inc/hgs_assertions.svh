// Assertion macros, empty when assertions are switched off or for synthesis.
`ifndef HGS_ASSERTIONS_SVH
`define HGS_ASSERTIONS_SVH
`include "hgs_defs.svh"

`ifdef SYNTHESIS
  `define HGS_ASSERTS_OFF
`endif

`ifndef HGS_ASSERTS_OFF
  `define HGS_ASSERT(__name, __prop, __clk = `HGS_DFLT_CLK, __rst_n = `HGS_DFLT_RST) \
    __name: assert property (@(posedge __clk) disable iff (!__rst_n) (__prop)) \
      else $error("[%m] %s", `"__name`");
  `define HGS_ASSERT_INIT(__name, __prop) \
    initial begin : __name \
      assert (__prop) else $fatal(1, "[%m] %s", `"__name`"); \
    end
`else
  `define HGS_ASSERT(__name, __prop, __clk = `HGS_DFLT_CLK, __rst_n = `HGS_DFLT_RST)
  `define HGS_ASSERT_INIT(__name, __prop)
`endif
`define HGS_ASSERT_KNOWN(__name, __sig, __clk = `HGS_DFLT_CLK, __rst_n = `HGS_DFLT_RST) \
  `HGS_ASSERT(__name, !$isunknown(__sig), __clk, __rst_n)
`endif // HGS_ASSERTIONS_SVH
