// A simple dual-port memory: one write clock, one read clock.
module dpram #(parameter AW = 4, parameter DW = 8) (
  input wclk, input we, input [AW-1:0] waddr, input [DW-1:0] wdata,
  input rclk, input [AW-1:0] raddr, output reg [DW-1:0] rdata
);
  reg [DW-1:0] mem [0:(1<<AW)-1];
  always @(posedge wclk) if (we) mem[waddr] <= wdata;
  always @(posedge rclk) rdata <= mem[raddr];
endmodule
