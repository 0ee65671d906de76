module core_reg (clk, rst_n, d, q);
  parameter W = 8;
  input clk, rst_n;
  input [W-1:0] d;
  output reg [W-1:0] q;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q <= {W{1'b0}};
    else q <= d;
endmodule
