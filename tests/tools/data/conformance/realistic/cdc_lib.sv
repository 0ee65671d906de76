// A clock-domain-crossing library as platform teams keep one: multi-stage synchronisers whose
// flops carry ASYNC_REG and keep attributes, gray-code conversion functions in a package,
// a toggle-based pulse crossing, a four-phase request/acknowledge bus crossing, a reset
// synchroniser with asynchronous assertion, and an asynchronous FIFO whose pointer widths are
// computed with $clog2 throughout, with almost-full and almost-empty thresholds.
`timescale 1ns / 1ps

package cdc_pkg;
  function automatic logic [31:0] bin2gray(input logic [31:0] b);
    return b ^ (b >> 1);
  endfunction

  function automatic logic [31:0] gray2bin(input logic [31:0] g, input int unsigned w);
    gray2bin = '0;
    for (int i = int'(w) - 1; i >= 0; i--)
      gray2bin[i] = (i == int'(w) - 1) ? g[i] : gray2bin[i+1] ^ g[i];
  endfunction
endpackage

module sync_bits #(
  parameter int WIDTH  = 1,
  parameter int STAGES = 2,
  parameter logic [WIDTH-1:0] RESET_VALUE = '0
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic [WIDTH-1:0] d,
  output logic [WIDTH-1:0] q
);
  (* ASYNC_REG = "TRUE", keep = "true" *) logic [WIDTH-1:0] chain [STAGES];

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      for (int s = 0; s < STAGES; s++) chain[s] <= RESET_VALUE;
    end else begin
      chain[0] <= d;
      for (int s = 1; s < STAGES; s++) chain[s] <= chain[s-1];
    end
  end

  assign q = chain[STAGES-1];
endmodule

module reset_sync #(
  parameter int STAGES = 3
) (
  input  logic clk,
  input  logic arst_n,
  output logic rst_n
);
  (* ASYNC_REG = "TRUE" *) logic [STAGES-1:0] pipe;

  always_ff @(posedge clk or negedge arst_n)
    if (!arst_n) pipe <= '0;
    else pipe <= {pipe[STAGES-2:0], 1'b1};

  assign rst_n = pipe[STAGES-1];
endmodule

module pulse_cross (
  input  logic src_clk,
  input  logic src_rst_n,
  input  logic pulse_in,
  input  logic dst_clk,
  input  logic dst_rst_n,
  output logic pulse_out
);
  logic toggle, toggle_sync, toggle_last;

  always_ff @(posedge src_clk or negedge src_rst_n)
    if (!src_rst_n) toggle <= 1'b0;
    else toggle <= toggle ^ pulse_in;

  sync_bits #(.WIDTH(1), .STAGES(3)) u_sync (.clk(dst_clk), .rst_n(dst_rst_n), .d(toggle), .q(toggle_sync));

  always_ff @(posedge dst_clk or negedge dst_rst_n)
    if (!dst_rst_n) toggle_last <= 1'b0;
    else toggle_last <= toggle_sync;

  assign pulse_out = toggle_sync ^ toggle_last;
endmodule

module handshake_cross #(
  parameter type T = logic [31:0]
) (
  input  logic src_clk,
  input  logic src_rst_n,
  input  logic src_valid,
  output logic src_ready,
  input  T     src_data,
  input  logic dst_clk,
  input  logic dst_rst_n,
  output logic dst_valid,
  output T     dst_data
);
  logic req, req_sync, ack, ack_sync, req_seen;
  T held;

  always_ff @(posedge src_clk or negedge src_rst_n) begin
    if (!src_rst_n) begin
      req  <= 1'b0;
      held <= T'(0);
    end else if (src_valid && src_ready) begin
      req  <= 1'b1;
      held <= src_data;
    end else if (ack_sync) begin
      req <= 1'b0;
    end
  end
  assign src_ready = !req && !ack_sync;

  sync_bits u_req_sync (.clk(dst_clk), .rst_n(dst_rst_n), .d(req), .q(req_sync));
  sync_bits u_ack_sync (.clk(src_clk), .rst_n(src_rst_n), .d(ack), .q(ack_sync));

  always_ff @(posedge dst_clk or negedge dst_rst_n) begin
    if (!dst_rst_n) begin
      ack       <= 1'b0;
      req_seen  <= 1'b0;
      dst_valid <= 1'b0;
    end else begin
      req_seen  <= req_sync;
      dst_valid <= req_sync && !req_seen;
      if (req_sync && !req_seen) dst_data <= held;
      ack <= req_sync;
    end
  end
endmodule

module async_fifo #(
  parameter int WIDTH = 32,
  parameter int DEPTH = 16,
  parameter int ALMOST_FULL = DEPTH - 2,
  parameter int ALMOST_EMPTY = 2,
  localparam int AW = $clog2(DEPTH)
) (
  input  logic             wclk,
  input  logic             wrst_n,
  input  logic             wen,
  input  logic [WIDTH-1:0] wdata,
  output logic             full,
  output logic             almost_full,
  output logic [AW:0]      wlevel,
  input  logic             rclk,
  input  logic             rrst_n,
  input  logic             ren,
  output logic [WIDTH-1:0] rdata,
  output logic             empty,
  output logic             almost_empty
);
  import cdc_pkg::*;

  logic [WIDTH-1:0] mem [DEPTH];
  logic [AW:0] wbin, wgray, rbin, rgray;
  logic [AW:0] wgray_rsync, rgray_wsync, rbin_w, wbin_r;
  logic [AW:0] wbin_next, rbin_next;

  initial begin
    if (DEPTH != 2 ** AW) $fatal(1, "async_fifo: DEPTH %0d is not a power of two", DEPTH);
  end

  assign wbin_next = wbin + (wen && !full);
  always_ff @(posedge wclk or negedge wrst_n)
    if (!wrst_n) {wbin, wgray} <= '0;
    else begin
      wbin  <= wbin_next;
      wgray <= bin2gray(32'(wbin_next));
    end

  always_ff @(posedge wclk)
    if (wen && !full) mem[wbin[AW-1:0]] <= wdata;

  assign rbin_next = rbin + (ren && !empty);
  always_ff @(posedge rclk or negedge rrst_n)
    if (!rrst_n) {rbin, rgray} <= '0;
    else begin
      rbin  <= rbin_next;
      rgray <= bin2gray(32'(rbin_next));
    end

  assign rdata = mem[rbin[AW-1:0]];

  sync_bits #(.WIDTH(AW + 1)) u_w2r (.clk(rclk), .rst_n(rrst_n), .d(wgray), .q(wgray_rsync));
  sync_bits #(.WIDTH(AW + 1)) u_r2w (.clk(wclk), .rst_n(wrst_n), .d(rgray), .q(rgray_wsync));

  assign rbin_w = gray2bin(32'(rgray_wsync), AW + 1);
  assign wbin_r = gray2bin(32'(wgray_rsync), AW + 1);

  assign full         = wgray == {~rgray_wsync[AW:AW-1], rgray_wsync[AW-2:0]};
  assign wlevel       = wbin - rbin_w;
  assign almost_full  = wlevel >= (AW + 1)'(ALMOST_FULL);
  assign empty        = rgray == wgray_rsync;
  assign almost_empty = (wbin_r - rbin) <= (AW + 1)'(ALMOST_EMPTY);
endmodule

module cdc_top (
  input  logic        clk_a,
  input  logic        clk_b,
  input  logic        arst_n,
  input  logic        a_valid,
  input  logic [31:0] a_data,
  input  logic        a_pulse,
  output logic        b_valid,
  output logic [31:0] b_data,
  output logic        b_pulse,
  output logic [7:0]  b_fifo_data,
  output logic        b_fifo_empty
);
  logic rst_a_n, rst_b_n, a_ready, fifo_full, fifo_af, fifo_ae;
  logic [4:0] fifo_level;

  reset_sync u_rst_a (.clk(clk_a), .arst_n, .rst_n(rst_a_n));
  reset_sync u_rst_b (.clk(clk_b), .arst_n, .rst_n(rst_b_n));

  handshake_cross #(.T(logic [31:0])) u_bus (
    .src_clk(clk_a), .src_rst_n(rst_a_n), .src_valid(a_valid), .src_ready(a_ready), .src_data(a_data),
    .dst_clk(clk_b), .dst_rst_n(rst_b_n), .dst_valid(b_valid), .dst_data(b_data)
  );

  pulse_cross u_pulse (
    .src_clk(clk_a), .src_rst_n(rst_a_n), .pulse_in(a_pulse),
    .dst_clk(clk_b), .dst_rst_n(rst_b_n), .pulse_out(b_pulse)
  );

  async_fifo #(.WIDTH(8), .DEPTH(16)) u_fifo (
    .wclk(clk_a), .wrst_n(rst_a_n), .wen(a_valid), .wdata(a_data[7:0]),
    .full(fifo_full), .almost_full(fifo_af), .wlevel(fifo_level),
    .rclk(clk_b), .rrst_n(rst_b_n), .ren(!b_fifo_empty), .rdata(b_fifo_data),
    .empty(b_fifo_empty), .almost_empty(fifo_ae)
  );
endmodule
