module fir_bank #(parameter int DW = 12, parameter real G = 0.5) (
  input logic clk,
  input logic signed [DW-1:0] x,
  output logic signed [DW+10+1:0] y0, y1
);
  localparam int K0 = -3, K1 = 25;
  fir4 #(.DW(DW), .CW(10), .C0(K0), .C1(K1), .C2(K1), .C3(K0), .ROUND(1'b1), .GAIN(G)) lp (.clk, .x, .y(y0));
  fir4 #(.DW(DW), .C0(1), .C1(-1), .C2(1), .C3(-1), .ROUND(0), .GAIN(2.0)) hp (.clk(clk), .x(x), .y(y1));
endmodule
