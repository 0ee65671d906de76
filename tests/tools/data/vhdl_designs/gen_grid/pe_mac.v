// A processing element: multiply-accumulate with a coefficient parameter.
module pe #(parameter W = 8, parameter signed [W-1:0] COEF = 1) (
  input clk,
  input signed [W-1:0] x,
  input signed [2*W-1:0] acc_in,
  output reg signed [2*W-1:0] acc_out
);
  always @(posedge clk) acc_out <= acc_in + x * COEF;
endmodule
