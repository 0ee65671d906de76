// Memories written a byte lane at a time: an indexed part select of a word under a loop
// over byte enables, an element of a packed-array word under foreach, a read port in the
// same block, and an initial load by $readmemh.
module q4_bem_top (input logic clk, we, input logic [3:0] be, input logic [5:0] wa, ra, input logic [31:0] wd, output logic [31:0] rd);
  logic [31:0] mem [64];
  logic [3:0][7:0] mem2 [64];
  always_ff @(posedge clk) begin
    if (we) for (int i = 0; i < 4; i++) if (be[i]) mem[wa][i*8 +: 8] <= wd[i*8 +: 8];
    rd <= mem[ra];
  end
  always_ff @(posedge clk)
    if (we) foreach (be[i]) if (be[i]) mem2[wa][i] <= wd[i*8 +: 8];
  initial $readmemh("init.hex", mem);
endmodule
