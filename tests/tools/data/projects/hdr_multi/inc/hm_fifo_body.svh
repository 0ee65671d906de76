// The body of a synchronous FIFO, named and sized by the includer:
// HM_FIFO_NAME, HM_FIFO_W and HM_FIFO_D; all three are undefined at the end.
`include "hm_common.svh"
module `HM_FIFO_NAME (
  input  logic                 clk,
  input  logic                 rst_n,
  input  logic                 push,
  input  logic                 pop,
  input  logic [`HM_FIFO_W-1:0] din,
  output logic [`HM_FIFO_W-1:0] dout,
  output logic                 empty,
  output logic                 full
);
  localparam int AW = $clog2(`HM_FIFO_D);
  logic [`HM_FIFO_W-1:0] mem [`HM_FIFO_D];
  logic [AW:0] wp, rp;
  assign empty = wp == rp;
  assign full = wp[AW-1:0] == rp[AW-1:0] && wp[AW] != rp[AW];
  assign dout = mem[rp[AW-1:0]];
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      wp <= '0;
      rp <= '0;
    end else begin
      if (push && !full) begin
        mem[wp[AW-1:0]] <= din;
        wp <= wp + 1'b1;
      end
      if (pop && !empty) rp <= rp + 1'b1;
    end
`ifdef HM_FIFO_CHECK
  initial $display("%s: width %0d depth %0d", `HM_STR(`HM_FIFO_NAME), `HM_FIFO_W, `HM_FIFO_D);
`endif
endmodule
`undef HM_FIFO_NAME
`undef HM_FIFO_W
`undef HM_FIFO_D
