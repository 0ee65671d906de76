module sp_top
  import sp_if_pkg::*;
(
  input  logic  clk_i,
  input  logic  rst_ni,
  input  vec_t  a_i,
  input  vec_t  b_i,
  input  logic  valid_i,
  input  logic  last_i,
  input  op_e   op_i,
  output vec_t  sum_o,
  output logic  done_o
);
  stream_t a, b, y;
  ctrl_t   ctrl;
  assign a = '{data: a_i, last: last_i, valid: valid_i};
  assign b = '{data: b_i, last: last_i, valid: valid_i};
  assign ctrl = '{op: op_i, scale: word_t'(1)};
  sp_lane_alu u_alu (.clk_i, .rst_ni, .ctrl_i(ctrl), .a_i(a), .b_i(b), .y_o(y));
  sp_accum #(.Frames(3)) u_acc (.clk_i, .rst_ni, .s_i(y), .sum_o, .done_o);
endmodule
