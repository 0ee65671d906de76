// Verilog cells below a VHDL controller: a register file and a one-hot state register.
module regfile #(parameter DEPTH = 2, parameter W = 1, parameter FIRST = 0) (
  input clk, we,
  input [31:0] waddr, raddr,
  input [W-1:0] wdata,
  output [W-1:0] rdata
);
  reg [W-1:0] mem [FIRST:FIRST+DEPTH-1];
  always @(posedge clk)
    if (we) mem[waddr] <= wdata;
  assign rdata = mem[raddr];
endmodule

module onehot #(parameter N = 2) (
  input clk, rst,
  input [31:0] sel,
  output reg [N-1:0] q
);
  always @(posedge clk)
    if (rst) q <= 1;
    else q <= 1 << sel;
endmodule

module tap_delay #(parameter TAPS = 1, parameter MSB = 0) (
  input clk,
  input [MSB:0] d,
  output [MSB:0] q
);
  reg [MSB:0] r [0:TAPS-1];
  integer i;
  always @(posedge clk) begin
    r[0] <= d;
    for (i = 1; i < TAPS; i = i + 1) r[i] <= r[i-1];
  end
  assign q = r[TAPS-1];
endmodule
