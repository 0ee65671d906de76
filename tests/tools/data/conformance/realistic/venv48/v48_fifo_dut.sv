// The stream FIFO under test: a power-of-two ring with its occupancy.
module v48_fifo_dut #(parameter int W = 16, parameter int LOG_DEPTH = 3) (
  input  logic clk,
  input  logic rst_n,
  v48_strm_if.fifo_in_mp  in_s,
  v48_strm_if.fifo_out_mp out_s,
  output logic [LOG_DEPTH:0] level
);
  localparam int DEPTH = 1 << LOG_DEPTH;

  logic [W:0] ring [DEPTH];
  logic [LOG_DEPTH:0] wr_ptr, rd_ptr;

  wire full = (wr_ptr ^ rd_ptr) == {1'b1, {LOG_DEPTH{1'b0}}};
  wire empty = wr_ptr == rd_ptr;
  wire push = in_s.valid && in_s.ready;
  wire pop = out_s.valid && out_s.ready;

  assign in_s.ready = !full;
  assign out_s.valid = !empty;
  assign {out_s.last, out_s.data} = ring[rd_ptr[LOG_DEPTH-1:0]];
  assign level = wr_ptr - rd_ptr;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      wr_ptr <= '0;
      rd_ptr <= '0;
    end else begin
      if (push) begin
        ring[wr_ptr[LOG_DEPTH-1:0]] <= {in_s.last, in_s.data};
        wr_ptr <= wr_ptr + 1'b1;
      end
      if (pop) rd_ptr <= rd_ptr + 1'b1;
    end
endmodule
