`include "cl_defs.svh"
// The lane array: one interface instance per lane, the lanes generated over them.
module cl_top
  import cl_types_pkg::*;
(
  input  logic              clk,
  input  logic              rst_n,
  input  logic [LANES-1:0]  valid,
  input  word_t             data [LANES],
  input  keep_t             keep [LANES],
  input  logic [LANES-1:0]  last,
  output word_t             crc [LANES],
  output logic [LANES-1:0]  crc_valid
);
  cl_lane_if #(.T(beat_t)) lane_bus [LANES] (.clk);

  for (genvar i = 0; i < LANES; i++) begin : g_lane
    assign lane_bus[i].valid   = valid[i];
    assign lane_bus[i].payload = '{data: data[i], keep: keep[i], last: last[i]};
    cl_lane #(.ID(lane_t'(i))) u_lane (
      .rst_n, .in(lane_bus[i]), .crc(crc[i]), .crc_valid(crc_valid[i])
    );
  end
endmodule
