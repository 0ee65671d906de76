module audio_top #(
  parameter integer SAMPLE_W = 16,
  parameter integer SMOOTH = 4,
  parameter CH_NAME = "left"
) (
  input  wire                clk,
  input  wire                rst,
  input  wire [SAMPLE_W-1:0] l_in,
  input  wire [SAMPLE_W-1:0] r_in,
  output wire [SAMPLE_W-1:0] l_out,
  output wire [SAMPLE_W-1:0] r_out,
  output wire [1:0]          clip
);
  localparam [7:0] BIAS = 8'd3;

  iir_lp #(.DATA_W(SAMPLE_W), .SHIFT(SMOOTH), .SATURATE(1'b1), .NAME(CH_NAME), .OFFSET(BIAS))
    u_l (.clk(clk), .rst(rst), .x_in(l_in), .y(l_out), .ovf(clip[0]));

  iir_lp #(.DATA_W(SAMPLE_W), .SHIFT(SMOOTH + 1), .SATURATE(1'b0), .NAME({CH_NAME, "_r"}))
    u_r (.clk(clk), .rst(rst), .x_in(r_in), .y(r_out), .ovf(clip[1]));
endmodule
