// A small design the checkers are bound to: a request arbiter in front of a FIFO.
module rtl44_fifo #(parameter int DEPTH = 8, parameter int W = 8) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         push,
  input  logic [W-1:0] din,
  input  logic         pop,
  output logic [W-1:0] dout,
  output logic         full,
  output logic         empty
);
  localparam int AW = $clog2(DEPTH);
  logic [W-1:0] mem [DEPTH];
  logic [AW:0] wptr, rptr;

  assign full  = (wptr[AW] != rptr[AW]) && (wptr[AW-1:0] == rptr[AW-1:0]);
  assign empty = wptr == rptr;
  assign dout  = mem[rptr[AW-1:0]];

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      wptr <= '0;
      rptr <= '0;
    end else begin
      if (push && !full) begin
        mem[wptr[AW-1:0]] <= din;
        wptr <= wptr + 1'b1;
      end
      if (pop && !empty) rptr <= rptr + 1'b1;
    end
endmodule

module rtl44_arbiter #(parameter int N = 4) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [N-1:0] req,
  output logic [N-1:0] gnt,
  input  logic         done
);
  logic [N-1:0] mask;
  logic busy;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      gnt  <= '0;
      mask <= '1;
      busy <= 1'b0;
    end else if (!busy && |req) begin
      gnt  <= (req & mask) != 0 ? (req & mask) & -(req & mask) : req & -req;
      busy <= 1'b1;
    end else if (busy && done) begin
      mask <= ~((gnt << 1) - 1'b1);
      gnt  <= '0;
      busy <= 1'b0;
    end
endmodule

module rtl44_top (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [3:0] req,
  input  logic [7:0] din,
  input  logic       pop,
  output logic [7:0] dout,
  output logic [3:0] gnt
);
  logic full, empty;
  wire push = |gnt && !full;

  rtl44_arbiter #(.N(4)) u_arb (.clk, .rst_n, .req, .gnt, .done(push));
  rtl44_fifo #(.DEPTH(8), .W(8)) u_fifo (.clk, .rst_n, .push, .din, .pop, .dout, .full, .empty);
endmodule
