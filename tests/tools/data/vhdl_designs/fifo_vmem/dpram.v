// Simple dual-port memory, registered read.
module dpram #(parameter AW = 1, parameter DW = 1) (
  input              clk,
  input              we,
  input  [AW-1:0]    wa,
  input  [DW-1:0]    wd,
  input  [AW-1:0]    ra,
  output reg [DW-1:0] rd
);
  reg [DW-1:0] mem [0:(1 << AW) - 1];
  always @(posedge clk) begin
    if (we) mem[wa] <= wd;
    rd <= mem[ra];
  end
endmodule
