module m8_ram (clk, we, addr, wd, rd);
  parameter DEPTH = 1 << `M8_ADDR;
  input clk, we;
  input  [`M8_ADDR-1:0] addr;
  input  [`M8_WORD-1:0] wd;
  output [`M8_WORD-1:0] rd;
  reg [`M8_WORD-1:0] cells [0:DEPTH-1];
  reg [`M8_ADDR-1:0] addr_q;
  always @(posedge clk) begin
    if (we) cells[addr] <= wd;
    addr_q <= addr;
  end
  assign rd = cells[addr_q];
endmodule
