`include "soc_defs.svh"
// Answers every request with a slave error: fills a region with no device behind it.
module soc_err_target
  import soc_bus_pkg::*;
(
  soc_lite_if.target t
);
  assign t.ready = 1'b1;
  `SOC_FF(t.rsp_valid, t.valid, 1'b0, t.clk, t.rst_n)
  assign t.rsp = RSP_SLVERR;
endmodule
