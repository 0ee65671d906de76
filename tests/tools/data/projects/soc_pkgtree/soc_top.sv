`include "soc_defs.svh"
module soc_top
  import soc_bus_pkg::*, soc_map_pkg::*;
(
  input  logic  clk,
  input  logic  rst_n,
  input  logic  host_valid,
  input  req_t  host_req,
  output logic  host_ready,
  output data_t ctrl,
  output logic  irq
);
  soc_lite_if host (.clk, .rst_n);
  soc_lite_if tgt [NUM_TARGETS] (.clk, .rst_n);
  soc_apb_if  apb_regs (.pclk(clk), .presetn(rst_n));
  assign host.valid = host_valid;
  assign host.req = host_req;
  assign host_ready = host.ready;
  soc_decoder u_dec (.up(host.target), .down(tgt));
  soc_apb_bridge u_br0 (.up(tgt[0]), .apb(apb_regs.requester));
  soc_regfile #(.WORDS(16)) u_regs (.apb(apb_regs.completer), .ctrl);
`ifdef SOC_HAS_TIMER
  soc_apb_if apb_tmr (.pclk(clk), .presetn(rst_n));
  soc_apb_bridge u_br1 (.up(tgt[1]), .apb(apb_tmr));
  soc_timer u_tmr (.apb(apb_tmr), .irq);
`else
  soc_err_target u_none1 (.t(tgt[1]));
  assign irq = 1'b0;
`endif
  soc_err_target u_none2 (.t(tgt[2]));
endmodule
