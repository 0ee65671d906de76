`include "defs.svh"
module adder (input logic [`CFG_PKG::WIDTH-1:0] a, b, output logic [`CFG_PKG::WIDTH-1:0] y);
  assign y = a + b;
endmodule

module reg_stage (input logic clk, input logic [7:0] d, output logic [7:0] q);
  always_ff @(posedge clk) q <= d;
endmodule

module mux2 (input logic s, input logic [7:0] a, b, output logic [7:0] y);
  assign y = s ? b : a;
endmodule
