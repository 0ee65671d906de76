// A FIFO and clock-crossing library: gray-code counters, a two-flop synchroniser built with
// generate for, $clog2 sized pointers, localparam functions and an asynchronous FIFO.
module rl_sync #(parameter int WIDTH = 1, parameter int STAGES = 2, parameter logic [WIDTH-1:0] INIT = '0) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic [WIDTH-1:0] d,
  output logic [WIDTH-1:0] q
);
  (* async_reg = "true" *) logic [WIDTH-1:0] chain [STAGES];

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) chain <= '{default: INIT};
    else begin
      chain[0] <= d;
      for (int s = 1; s < STAGES; s++) chain[s] <= chain[s-1];
    end
  assign q = chain[STAGES-1];
endmodule

module rl_gray_counter #(parameter int W = 4) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         inc,
  output logic [W:0]   bin,
  output logic [W:0]   gray
);
  function automatic logic [W:0] to_gray(input logic [W:0] b);
    return b ^ (b >> 1);
  endfunction

  logic [W:0] bin_next;
  assign bin_next = bin + (W+1)'(inc);

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) {bin, gray} <= '0;
    else begin
      bin <= bin_next;
      gray <= to_gray(bin_next);
    end
endmodule

module rl_gray2bin #(parameter int W = 4) (input logic [W-1:0] g, output logic [W-1:0] b);
  genvar i;
  generate
    for (i = 0; i < W; i = i + 1) begin : g_bit
      assign b[i] = ^g[W-1:i];
    end
  endgenerate
endmodule

module rl_sync_fifo #(
  parameter int DEPTH = 16,
  parameter int WIDTH = 8,
  parameter bit FWFT = 1'b0
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic             push,
  input  logic [WIDTH-1:0] wdata,
  output logic             full,
  input  logic             pop,
  output logic [WIDTH-1:0] rdata,
  output logic             empty,
  output logic [$clog2(DEPTH):0] level
);
  function automatic int ceil_pow2(input int n);
    int p = 1;
    while (p < n) p = p * 2;
    return p;
  endfunction

  localparam int REAL_DEPTH = ceil_pow2(DEPTH);
  localparam int AW = $clog2(REAL_DEPTH);

  logic [WIDTH-1:0] mem [REAL_DEPTH];
  logic [AW:0] wp, rp;
  logic [WIDTH-1:0] rdata_q;

  assign level = ($clog2(DEPTH)+1)'(wp - rp);
  assign full = (wp ^ rp) == {1'b1, {AW{1'b0}}};
  assign empty = wp == rp;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      wp <= '0;
      rp <= '0;
    end else begin
      if (push && !full) begin
        mem[wp[AW-1:0]] <= wdata;
        wp <= wp + 1'b1;
      end
      if (pop && !empty) begin
        rp <= rp + 1'b1;
        rdata_q <= mem[rp[AW-1:0]];
      end
    end

  if (FWFT) begin : g_fwft
    assign rdata = mem[rp[AW-1:0]];
  end else begin : g_reg
    assign rdata = rdata_q;
  end

  initial begin
    if (REAL_DEPTH != DEPTH) $info("depth %0d rounded up to %0d", DEPTH, REAL_DEPTH);
  end
endmodule

module rl_async_fifo #(parameter int AW = 4, parameter int DW = 16) (
  input  logic          wclk, wrst_n, winc,
  input  logic [DW-1:0] wdata,
  output logic          wfull,
  input  logic          rclk, rrst_n, rinc,
  output logic [DW-1:0] rdata,
  output logic          rempty
);
  localparam int DEPTH = 1 << AW;
  logic [DW-1:0] mem [0:DEPTH-1];
  logic [AW:0] wbin, wgray, rbin, rgray, wq2_rgray, rq2_wgray;

  rl_gray_counter #(.W(AW)) u_wptr (.clk(wclk), .rst_n(wrst_n), .inc(winc & ~wfull), .bin(wbin), .gray(wgray));
  rl_gray_counter #(AW) u_rptr (.clk(rclk), .rst_n(rrst_n), .inc(rinc & ~rempty), .bin(rbin), .gray(rgray));

  rl_sync #(.WIDTH(AW+1)) u_r2w (.clk(wclk), .rst_n(wrst_n), .d(rgray), .q(wq2_rgray));
  rl_sync #(.WIDTH(AW+1), .STAGES(3)) u_w2r (.clk(rclk), .rst_n(rrst_n), .d(wgray), .q(rq2_wgray));

  always_ff @(posedge wclk)
    if (winc && !wfull) mem[wbin[AW-1:0]] <= wdata;

  assign rdata = mem[rbin[AW-1:0]];
  assign rempty = rgray == rq2_wgray;
  assign wfull = wgray == {~wq2_rgray[AW:AW-1], wq2_rgray[AW-2:0]};

  // The pointers crossing the domains change one bit at a time.
  a_wgray_onehot: assert property (@(posedge wclk) disable iff (!wrst_n) $onehot0(wgray ^ $past(wgray)));
  a_rgray_onehot: assert property (@(posedge rclk) disable iff (!rrst_n) $onehot0(rgray ^ $past(rgray)));

  logic [AW-1:0] rbin_check;
  rl_gray2bin #(.W(AW)) u_chk (.g(rgray[AW-1:0] ^ {1'b0, rgray[AW:2]} ^ rgray[AW-1:0]), .b(rbin_check));
endmodule

module rl_fifo_bank #(parameter int N = 3, parameter int WIDTHS [N] = '{8, 16, 32}) (
  input logic clk, rst_n,
  input logic [N-1:0] push, pop,
  output logic [N-1:0] full, empty
);
  for (genvar i = 0; i < N; i++) begin : g_fifo
    localparam int W = WIDTHS[i];
    logic [W-1:0] wd, rd;
    logic [$clog2(4 << i):0] lvl;
    assign wd = W'(i * 3);
    rl_sync_fifo #(.DEPTH(4 << i), .WIDTH(W), .FWFT(i % 2 == 1)) u_fifo (
      .clk, .rst_n, .push(push[i]), .wdata(wd), .full(full[i]),
      .pop(pop[i]), .rdata(rd), .empty(empty[i]), .level(lvl)
    );
  end
endmodule
