`ifndef PQX_BUS_MACROS_SVH
`define PQX_BUS_MACROS_SVH

// Ports of one bus side: the requester drives req/valid and takes ready and the response.
`define PQX_BUS_PORTS(prefix) \
  input  pqx_types_pkg::req_t prefix``_req, \
  input  logic                prefix``_valid, \
  output logic                prefix``_ready, \
  output pqx_types_pkg::rsp_t prefix``_rsp, \
  output logic                prefix``_rsp_valid

`define PQX_BUS_PORTS_OUT(prefix) \
  output pqx_types_pkg::req_t prefix``_req, \
  output logic                prefix``_valid, \
  input  logic                prefix``_ready, \
  input  pqx_types_pkg::rsp_t prefix``_rsp, \
  input  logic                prefix``_rsp_valid

`define PQX_BUS_CONNECT(prefix, sig) \
  .prefix``_req (sig``_req), \
  .prefix``_valid (sig``_valid), \
  .prefix``_ready (sig``_ready), \
  .prefix``_rsp (sig``_rsp), \
  .prefix``_rsp_valid (sig``_rsp_valid)

`define PQX_FF(q, d, rst_val) \
  always_ff @(posedge clk or negedge rst_n) \
    if (!rst_n) q <= (rst_val); \
    else q <= (d);

`endif
