// Given first, yet it needs every package below.
module sd_top
  import sd_cfg_pkg::*;
(
  input  logic       clk,
  input  logic       rst_n,
  input  sample_t    in,
  output sample_t    out,
  output logic [3:0] level
);
  sample_t filtered;
  sd_filter #(.TAPS(TAPS)) u_f (.clk, .rst_n, .in, .out(filtered));
  sd_meter u_m (.clk, .rst_n, .in(filtered), .level);
  sd_sat u_s (.in(filtered), .out);
endmodule
