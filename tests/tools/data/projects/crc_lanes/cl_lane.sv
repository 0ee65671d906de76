`include "cl_defs.svh"
// One CRC lane: accumulates the CRC of a frame over the bytes kept in each beat.
module cl_lane
  import cl_types_pkg::*;
#(
  parameter lane_t ID = '0
) (
  input  logic          rst_n,
  cl_lane_if.sink       in,
  output word_t         crc,
  output logic          crc_valid
);
  wire clk = in.clk;
  word_t acc, acc_next;
  logic  done_next;

  always_comb begin
    acc_next = acc;
    for (int b = 0; b < WORD_BYTES; b++)
      if (in.payload.keep[b]) acc_next = crc32::next_byte(acc_next, in.payload.data[b*8 +: 8]);
    done_next = in.fire() && in.payload.last;
    if (crc_valid) acc_next = '1;
  end

  `CL_FF(acc, in.fire() || crc_valid ? acc_next : acc, '1)
  `CL_FF(crc_valid, done_next, 1'b0)

  assign crc = ~acc;
  assign in.ready = 1'b1;
endmodule
