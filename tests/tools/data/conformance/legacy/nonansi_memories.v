module lg_ram (clk, we, addr, din, dout);
  parameter AW = 4, DW = 8;
  input clk, we;
  input [AW-1:0] addr;
  input [DW-1:0] din;
  output [DW-1:0] dout;
  reg [DW-1:0] dout;
  reg [DW-1:0] mem [0:(1<<AW)-1];
  integer i;
  initial for (i = 0; i < (1<<AW); i = i + 1) mem[i] = 0;
  always @(posedge clk) begin
    if (we) mem[addr] <= din;
    dout <= mem[addr];
  end
endmodule
