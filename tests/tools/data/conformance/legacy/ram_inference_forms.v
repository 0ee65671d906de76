// Memories written in clocked processes and read synchronously and asynchronously, with
// byte enables and two write ports in one process, initialised from a file and a loop.
module rif_ram #(parameter AW = 4, DW = 16) (
  input clk, we, input [1:0] be, input [AW-1:0] wa, ra, input [DW-1:0] wd,
  output reg [DW-1:0] rq, output [DW-1:0] aq);
  reg [DW-1:0] mem [0:(1<<AW)-1];
  reg [7:0] tbl [0:3];
  integer i;
  initial begin
    $readmemh("rif_init.hex", mem);
    for (i = 0; i < 4; i = i + 1) tbl[i] = i;
  end
  always @(posedge clk) begin
    if (we && be[0]) mem[wa][7:0] <= wd[7:0];
    if (we && be[1]) mem[wa][15:8] <= wd[15:8];
    rq <= mem[ra];
  end
  assign aq = mem[ra] ^ tbl[ra[1:0]];
endmodule
