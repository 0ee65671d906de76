// Check macros in three styles chosen by `ifdef/`elsif: formal assumptions, simulation
// assertions, or nothing; both other headers are included again and must change nothing.
`ifndef IGX_CHK_SVH
`define IGX_CHK_SVH
`include "igx_base.svh"
`include "igx_ff.svh"
`ifdef IGX_CHECKS_FORMAL
  `define IGX_CHECK(name, prop, clk = `IGX_CLK) name: assume property (@(posedge clk) (prop));
`elsif IGX_CHECKS_OFF
  `define IGX_CHECK(name, prop, clk = `IGX_CLK)
`else
  `define IGX_CHECK(name, prop, clk = `IGX_CLK) \
    name: assert property (@(posedge clk) (prop)) else $error("%s failed", `IGX_STRINGIFY(name));
`endif
`endif
