`ifndef FSX_DEFS_SVH
`define FSX_DEFS_SVH
// Handshake ports of a stage, and the state register every controller repeats.
`define FSX_STAGE_PORTS(p, T) \
  input  T     p``_data, \
  input  logic p``_valid, \
  output logic p``_ready
`define FSX_STATE_REG(q, d, init) \
  always_ff @(posedge clk or negedge rst_n) \
    if (!rst_n) q <= init; \
    else        q <= d;
`endif
