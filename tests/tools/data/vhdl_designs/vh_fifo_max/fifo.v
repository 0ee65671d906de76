// A synchronous FIFO and a pipeline register, sized by their parameters.
module async_fifo #(parameter DW = 1, parameter AW = 2, parameter AFULL = 1, parameter AEMPTY = 0) (
  input clk, rst, wr, rd,
  input [DW-1:0] din,
  output [DW-1:0] dout,
  output full, empty, almost_full, almost_empty
);
  reg [DW-1:0] mem [0:(1<<AW)-1];
  reg [AW:0] wp, rp;
  always @(posedge clk)
    if (rst) begin
      wp <= 0;
      rp <= 0;
    end else begin
      if (wr && !full) begin
        mem[wp[AW-1:0]] <= din;
        wp <= wp + 1;
      end
      if (rd && !empty) rp <= rp + 1;
    end
  assign dout = mem[rp[AW-1:0]];
  assign empty = wp == rp;
  assign full = (wp[AW] != rp[AW]) && (wp[AW-1:0] == rp[AW-1:0]);
  assign almost_full = (wp - rp) >= AFULL;
  assign almost_empty = (wp - rp) <= AEMPTY;
endmodule

module pipe_reg #(parameter W = 1, parameter STAGES = 1) (
  input clk,
  input [W-1:0] d,
  output [W-1:0] q
);
  reg [W-1:0] r [0:STAGES-1];
  integer i;
  always @(posedge clk) begin
    r[0] <= d;
    for (i = 1; i < STAGES; i = i + 1) r[i] <= r[i-1];
  end
  assign q = r[STAGES-1];
endmodule
