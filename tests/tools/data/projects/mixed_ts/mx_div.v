// No timescale of its own.
module mx_div (clk, rst, tick);
  parameter N = 10;
  input clk, rst;
  output tick;
  reg [31:0] int;
  always @(posedge clk)
    if (rst || int == N - 1) int <= 0;
    else int <= int + 1;
  assign tick = int == N - 1;
endmodule
