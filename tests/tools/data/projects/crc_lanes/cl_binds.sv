// Checker attachments, kept apart from the design files.
bind cl_lane cl_lane_chk u_chk (
  .clk(in.clk), .rst_n, .valid(in.valid), .last(in.payload.last), .crc_valid
);
