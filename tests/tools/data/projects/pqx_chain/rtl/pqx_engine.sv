`include "pqx_bus_macros.svh"

// Request engine: buffers requests, answers writes to unmapped space with an error.
module pqx_engine
  import pqx_types_pkg::*;
  import pqx_cfg_pkg::*;
  import pqx_func_pkg::*;
(
  input logic clk,
  input logic rst_n,
  `PQX_BUS_PORTS(up),
  `PQX_BUS_PORTS_OUT(dn)
);
  logic  fifo_full, fifo_empty;
  req_t  head;
  logic  pending_q;
  rsp_t  err_rsp_q;

  pqx_fifo #(.T(req_t), .Depth(FifoDepth)) u_fifo (
    .clk, .rst_n,
    .push  (up_valid & up_ready),
    .din   (up_req),
    .full  (fifo_full),
    .pop   (dn_valid & dn_ready),
    .dout  (head),
    .empty (fifo_empty)
  );

  assign up_ready  = !fifo_full;
  assign dn_req    = head;
  assign dn_valid  = !fifo_empty && head.cmd != CMD_FLUSH;

  `PQX_FF(pending_q, !fifo_empty && head.cmd == CMD_FLUSH, 1'b0)
  `PQX_FF(err_rsp_q, error_rsp(head), '0)

  assign up_rsp       = pending_q ? err_rsp_q : dn_rsp;
  assign up_rsp_valid = pending_q | dn_rsp_valid;
endmodule
