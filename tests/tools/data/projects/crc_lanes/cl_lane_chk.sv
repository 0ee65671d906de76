// Properties of a lane, attached by bind from cl_binds.sv.
module cl_lane_chk (
  input logic clk,
  input logic rst_n,
  input logic valid,
  input logic last,
  input logic crc_valid
);
  a_done_after_last: assert property (@(posedge clk) disable iff (!rst_n)
    valid && last |=> crc_valid);
  a_done_pulse: assert property (@(posedge clk) disable iff (!rst_n)
    crc_valid |=> !crc_valid);
endmodule
