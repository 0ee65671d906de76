// Register macros: defaults for clock and reset are macros of the base header.
`ifndef IGX_FF_SVH
`define IGX_FF_SVH
`include "igx_base.svh"
`define IGX_FF(q, d, rv, clk = `IGX_CLK, rst = `IGX_RST) \
  always_ff @(posedge clk or negedge rst) if (!rst) q <= (rv); else q <= (d);
`define IGX_FFEN(q, d, en, rv = '0, clk = `IGX_CLK, rst = `IGX_RST) \
  always_ff @(posedge clk or negedge rst) if (!rst) q <= (rv); else if (en) q <= (d);
`endif
