module sd_peak_hold (clk, rst_n, v, q);
  parameter W = 8;
  input clk, rst_n;
  input [W-1:0] v;
  output reg [W-1:0] q;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q <= 0;
    else if (v > q) q <= v;
endmodule
