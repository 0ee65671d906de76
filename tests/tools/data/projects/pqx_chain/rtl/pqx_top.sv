`include "pqx_bus_macros.svh"

module pqx_top
  import pqx_types_pkg::*;
  import pqx_cfg_pkg::*;
(
  input logic clk,
  input logic rst_n,
  `PQX_BUS_PORTS(cpu),
  output logic [NumPorts-1:0] dev_sel
);
  req_t e_req;
  logic e_valid, e_ready;
  rsp_t e_rsp;
  logic e_rsp_valid;

  pqx_bus_if bus (clk);

  pqx_engine u_engine (
    .clk, .rst_n,
    `PQX_BUS_CONNECT(up, cpu),
    `PQX_BUS_CONNECT(dn, e)
  );

  assign bus.req   = e_req;
  assign bus.valid = e_valid;
  assign e_ready   = bus.ready;
  assign e_rsp     = bus.rsp;
  assign e_rsp_valid = bus.rsp_valid;

  pqx_arb #(.N(NumPorts)) u_arb (
    .clk, .rst_n,
    .bus (bus.device),
    .sel (dev_sel)
  );
endmodule
