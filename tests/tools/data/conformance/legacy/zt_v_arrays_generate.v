// Verilog-2001 multi-dimensional arrays, memories read and written by indexed part-selects,
// generate loops and conditions with genvars and localparams.
module zt_v_arrays_generate(clk, addr, din, dout);
  parameter N = 4, W = 8;
  input clk;
  input [1:0] addr;
  input [W-1:0] din;
  output [W-1:0] dout;
  reg [W-1:0] mem [0:N-1];
  reg [3:0] cube [0:1][0:2];
  wire [N*W-1:0] flat;
  genvar g;
  generate
    for (g = 0; g < N; g = g + 1) begin : pack
      assign flat[g*W +: W] = mem[g];
    end
    if (N > 2) begin : wide
      wire [W-1:0] hi = flat[N*W-1 -: W];
    end else begin : narrow
      wire [W-1:0] hi = flat[W-1:0];
    end
  endgenerate
  always @(posedge clk) begin
    mem[addr] <= din;
    mem[addr][0] <= ^din;
    cube[addr[0]][2] <= din[3:0];
    cube[1][addr] <= cube[0][addr] + 1'b1;
  end
  assign dout = mem[addr] ^ wide.hi;
endmodule
