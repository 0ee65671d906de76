`include "sp_config.svh"
module sp_lane_alu
  import sp_ops_pkg::*, sp_if_pkg::*;
(
  input  logic    clk_i,
  input  logic    rst_ni,
  input  ctrl_t   ctrl_i,
  input  stream_t a_i,
  input  stream_t b_i,
  output stream_t y_o
);
  stream_t y_d, y_q;
  always_comb begin
    y_d = a_i;
    y_d.valid = a_i.valid && b_i.valid;
    y_d.data = apply(ctrl_i.op, a_i.data, b_i.data);
  end
  `SP_FF(y_q, y_d)
  assign y_o = y_q;
  `SP_ASSERT(last_only_valid, !y_q.last || y_q.valid)
endmodule
