// A small FIFO of any type.
module pqx_fifo #(
  parameter type T = logic [7:0],
  parameter int Depth = 2
) (
  input  logic clk,
  input  logic rst_n,
  input  logic push,
  input  T     din,
  output logic full,
  input  logic pop,
  output T     dout,
  output logic empty
);
  localparam int AW = Depth > 1 ? $clog2(Depth) : 1;
  T              mem [Depth];
  logic [AW:0]   count;
  logic [AW-1:0] rd, wr;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      count <= '0;
      rd    <= '0;
      wr    <= '0;
    end else begin
      if (push && !full) begin
        mem[wr] <= din;
        wr <= (wr == AW'(Depth - 1)) ? '0 : wr + 1'b1;
      end
      if (pop && !empty) rd <= (rd == AW'(Depth - 1)) ? '0 : rd + 1'b1;
      count <= count + (push && !full) - (pop && !empty);
    end

  assign full  = count == Depth;
  assign empty = count == 0;
  assign dout  = mem[rd];
endmodule
