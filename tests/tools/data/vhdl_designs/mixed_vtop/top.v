module dsp_top #(parameter W = 10) (
  input clk, rst, async_in,
  input [W-1:0] sample,
  output [W-1:0] avg_a, avg_b,
  output [7:0] tag_a, tag_b,
  output synced
);
  moving_avg #(.WIDTH(W), .TAPS_LOG(3), .SIGNED_D(1), .NAME("left"), .INIT(8'hA5))
    u_a (.clk(clk), .din(sample), .dout(avg_a), .tag(tag_a));
  moving_avg #(W, 1, 0, "rightchan") u_b (.clk(clk), .din(sample), .dout(avg_b), .tag(tag_b));
  sync2 #(.STAGES(3), .RESET_VAL(1'b1)) u_s (.clk(clk), .rst(rst), .d(async_in), .q(synced));
endmodule
