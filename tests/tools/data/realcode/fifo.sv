// Synchronous and dual-clock FIFOs in SystemVerilog: $clog2 widths, always_ff and
// always_comb, Gray-code pointers through a generate loop and parameterised instances.
module sync_fifo #(
  parameter int unsigned WIDTH = 8,
  parameter int unsigned DEPTH = 16,
  localparam int unsigned AW = $clog2(DEPTH)
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic             push_i,
  input  logic [WIDTH-1:0] data_i,
  input  logic             pop_i,
  output logic [WIDTH-1:0] data_o,
  output logic             full_o,
  output logic             empty_o,
  output logic [AW:0]      count_o
);
  logic [WIDTH-1:0] mem_q [DEPTH];
  logic [AW-1:0] wptr_q, rptr_q;
  logic [AW:0] count_q;

  assign full_o  = (count_q == AW'(DEPTH) + 1'b0) || count_q[AW];
  assign empty_o = (count_q == '0);
  assign count_o = count_q;
  assign data_o  = mem_q[rptr_q];

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      wptr_q  <= '0;
      rptr_q  <= '0;
      count_q <= '0;
    end else begin
      unique case ({push_i && !full_o, pop_i && !empty_o})
        2'b10: count_q <= count_q + 1'b1;
        2'b01: count_q <= count_q - 1'b1;
        default: ;
      endcase
      if (push_i && !full_o) wptr_q <= (wptr_q == AW'(DEPTH - 1)) ? '0 : wptr_q + 1'b1;
      if (pop_i && !empty_o) rptr_q <= (rptr_q == AW'(DEPTH - 1)) ? '0 : rptr_q + 1'b1;
    end
  end

  always_ff @(posedge clk_i) begin
    if (push_i && !full_o) mem_q[wptr_q] <= data_i;
  end
endmodule

module gray_sync #(parameter int W = 4) (
  input  logic         clk,
  input  logic [W-1:0] bin_i,
  output logic [W-1:0] gray_o
);
  logic [W-1:0] gray;
  for (genvar i = 0; i < W - 1; i++) begin : g_gray
    assign gray[i] = bin_i[i] ^ bin_i[i + 1];
  end
  assign gray[W-1] = bin_i[W-1];

  logic [W-1:0] sync_q [2];
  always_ff @(posedge clk) begin
    sync_q[0] <= gray;
    sync_q[1] <= sync_q[0];
  end
  assign gray_o = sync_q[1];
endmodule

module async_fifo #(parameter int WIDTH = 32, parameter int DEPTH = 8) (
  input  logic wclk, rclk, wrst_n, rrst_n,
  input  logic winc, rinc,
  input  logic [WIDTH-1:0] wdata,
  output logic [WIDTH-1:0] rdata,
  output logic wfull, rempty
);
  localparam int AW = $clog2(DEPTH);
  logic [AW:0] wbin, rbin, wgray_r, rgray_w;
  logic [WIDTH-1:0] mem [0:DEPTH-1];

  gray_sync #(.W(AW + 1)) u_w2r (.clk(rclk), .bin_i(wbin), .gray_o(wgray_r));
  gray_sync #(.W(AW + 1)) u_r2w (.clk(wclk), .bin_i(rbin), .gray_o(rgray_w));

  always_ff @(posedge wclk or negedge wrst_n)
    if (!wrst_n) wbin <= '0;
    else if (winc && !wfull) begin
      mem[wbin[AW-1:0]] <= wdata;
      wbin <= wbin + 1;
    end

  always_ff @(posedge rclk or negedge rrst_n)
    if (!rrst_n) rbin <= '0;
    else if (rinc && !rempty) rbin <= rbin + 1;

  assign rdata = mem[rbin[AW-1:0]];

  always_comb begin
    wfull = (wbin[AW] != rgray_w[AW]) && (wbin[AW-1:0] == rgray_w[AW-1:0]);
    rempty = (rbin == wgray_r);
  end
endmodule

module fifo_bank #(parameter int N = 4, parameter int W = 8) (
  input  logic clk_i, rst_ni,
  input  logic [N-1:0] push_i, pop_i,
  input  logic [W-1:0] data_i [N],
  output logic [W-1:0] data_o [N],
  output logic [N-1:0] full_o, empty_o
);
  for (genvar k = 0; k < N; k++) begin : g_fifo
    logic [$clog2(16):0] count;
    sync_fifo #(.WIDTH(W), .DEPTH(16)) u_fifo (
      .clk_i, .rst_ni,
      .push_i(push_i[k]), .data_i(data_i[k]),
      .pop_i(pop_i[k]), .data_o(data_o[k]),
      .full_o(full_o[k]), .empty_o(empty_o[k]), .count_o(count));
  end
endmodule
