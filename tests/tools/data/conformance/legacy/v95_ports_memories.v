// A Verilog 95 module with a port list, separate declarations, a memory, integer and time variables and an always block.
module lg95_mem (clk, we, addr, din, dout);
  input clk, we;
  input [3:0] addr;
  input [7:0] din;
  output [7:0] dout;
  reg [7:0] dout;
  reg [7:0] mem [0:15];
  integer i;
  time last_write;
  initial for (i = 0; i < 16; i = i + 1) mem[i] = 8'h00;
  always @(posedge clk) begin
    if (we) begin
      mem[addr] = din;
      last_write = $time;
    end
    dout = mem[addr];
  end
endmodule
