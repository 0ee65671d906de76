`include "sp_config.svh"
module sp_accum
  import sp_ops_pkg::*, sp_if_pkg::*;
#(parameter int unsigned Frames = 2)
(
  input  logic    clk_i,
  input  logic    rst_ni,
  input  stream_t s_i,
  output vec_t    sum_o,
  output logic    done_o
);
  vec_t acc_q;
  logic [$clog2(Frames+1)-1:0] frames_q;
  `SP_FF_EN(acc_q, s_i.last ? '0 : apply(OpAdd, acc_q, s_i.data), s_i.valid)
  `SP_FF_EN(frames_q, frames_q + 1'b1, s_i.valid && s_i.last)
  assign sum_o = acc_q;
  assign done_o = frames_q == Frames;
endmodule
