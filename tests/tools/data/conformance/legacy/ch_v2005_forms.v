// mode: v2001
`timescale 1ns / 1ps
module v2005_forms_m (input wire clk, input wire [7:0] d, output reg [7:0] q);
  reg signed [15:0] acc;
  integer k;
  wire [7:0] sum = d + 8'sd1;
  always @(posedge clk) begin : seq
    reg [3:0] tmp;
    for (k = 0; k < 8; k = k + 1) q[k] <= d[7 - k];
    acc <= acc + $signed(d) >>> 2;
    tmp = d[3:0];
  end
  task automatic show; input [7:0] v; $display("%b", v); endtask
  function signed [7:0] neg; input signed [7:0] v; neg = -v; endfunction
  initial begin #10 $display("%d", neg(8'sd3)); show(8'h1); end
  localparam [7:0] LP = 8'h12;
  wire [7:0] pp = d[LP[2:0] +: 4];
  generate genvar g; for (g = 0; g < 2; g = g + 1) begin : gen end endgenerate
endmodule
