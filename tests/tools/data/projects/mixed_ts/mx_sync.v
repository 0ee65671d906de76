`timescale 1ns / 1ps
// Verilog-2001: names that later editions reserve are plain identifiers here.
module mx_sync (clk, d, q);
  input clk, d;
  output q;
  reg logic, bit;
  always @(posedge clk) begin
    logic <= d;
    bit <= logic;
  end
  assign q = bit;
endmodule
