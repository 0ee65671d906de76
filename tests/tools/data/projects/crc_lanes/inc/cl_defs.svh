// Build options of the CRC lanes.
`ifndef CL_DEFS_SVH
`define CL_DEFS_SVH
`define CL_LANES      4
`define CL_WORD_BITS  32
`define CL_POLY       32'h04C1_1DB7
`define CL_FF(q, d, rst_val) \
  always_ff @(posedge clk or negedge rst_n) \
    if (!rst_n) q <= (rst_val); \
    else q <= (d);
`endif
