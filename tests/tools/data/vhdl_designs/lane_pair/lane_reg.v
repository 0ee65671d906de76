// One lane register with an enable; its width is the lane width.
module lane_reg #(parameter W = 1) (input clk, input en, input [W-1:0] d, output reg [W-1:0] q);
  always @(posedge clk) if (en) q <= d;
endmodule
