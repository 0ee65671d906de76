`timescale 1ns/1ps
module stream_sys #(
  parameter DW = 16,
  parameter DEPTH = 8
) (
  input  wire          clk,
  input  wire          rstn,
  input  wire [DW-1:0] in_data,
  input  wire          in_valid,
  input  wire          in_last,
  output wire          in_ready,
  output wire [DW-1:0] out_data,
  output wire          out_valid,
  output wire          out_last,
  input  wire          out_ready,
  output wire [7:0]    len_a,
  output wire [7:0]    len_b
);
  wire [DW-1:0] mid_data;
  wire mid_valid, mid_last, mid_ready;

  axis_fifo #(
    .G_DATA_W(DW),
    .G_DEPTH(DEPTH),
    .G_HAS_LAST(1),
    .G_NAME("ingress"),
    .G_FILL(8'h5A)
  ) u_in (
    .aclk(clk), .aresetn(rstn),
    .s_axis_tdata(in_data), .s_axis_tvalid(in_valid), .s_axis_tlast(in_last), .s_axis_tready(in_ready),
    .m_axis_tdata(mid_data), .m_axis_tvalid(mid_valid), .m_axis_tlast(mid_last), .m_axis_tready(mid_ready),
    .name_len(len_a)
  );

  axis_fifo #(
    .G_DATA_W(DW),
    .G_DEPTH(2*DEPTH),
    .G_HAS_LAST(0),
    .G_NAME("eg")
  ) u_out (
    .aclk(clk), .aresetn(rstn),
    .s_axis_tdata(mid_data), .s_axis_tvalid(mid_valid), .s_axis_tlast(mid_last), .s_axis_tready(mid_ready),
    .m_axis_tdata(out_data), .m_axis_tvalid(out_valid), .m_axis_tlast(out_last), .m_axis_tready(out_ready),
    .name_len(len_b)
  );
endmodule
