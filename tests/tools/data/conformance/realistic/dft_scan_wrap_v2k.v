// Design-for-test structures as inserted into an ASIC block: mux-scan flops stitched into
// chains by generate loops, test-mode clock and reset control, a compressor of chain outputs,
// a boundary wrapper cell for the block's ports, and scan-related code kept apart under
// ATPG_SIM and SYNTHESIS guards.
`timescale 1ns/10ps

module dsw_scan_dff (clk, rst_n, d, si, se, q);
  input  clk, rst_n, d, si, se;
  output q;
  reg    q;
  wire   din = se ? si : d;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q <= 1'b0;
    else        q <= din;
endmodule

module dsw_test_ctrl (func_clk, test_clk, func_rst_n, test_mode, scan_en, clk_out, rst_n_out);
  input  func_clk, test_clk, func_rst_n, test_mode, scan_en;
  output clk_out, rst_n_out;
  // During test the tester owns the clock, and the reset is held inactive while shifting.
  assign clk_out   = test_mode ? test_clk : func_clk;
  assign rst_n_out = test_mode ? (func_rst_n | scan_en) : func_rst_n;
endmodule

// A register bank whose flops form CHAINS chains of equal length.
module dsw_scanned_bank (clk, rst_n, se, si, so, d, q);
  parameter WIDTH  = 24;
  parameter CHAINS = 3;
  localparam LEN   = WIDTH / CHAINS;
  input                clk, rst_n, se;
  input  [CHAINS-1:0]  si;
  output [CHAINS-1:0]  so;
  input  [WIDTH-1:0]   d;
  output [WIDTH-1:0]   q;

  genvar c, k;
  generate
    for (c = 0; c < CHAINS; c = c + 1) begin : g_chain
      wire [LEN:0] link;
      assign link[0] = si[c];
      for (k = 0; k < LEN; k = k + 1) begin : g_cell
        dsw_scan_dff u_ff (.clk(clk), .rst_n(rst_n), .d(d[c*LEN+k]), .si(link[k]), .se(se), .q(q[c*LEN+k]));
        assign link[k+1] = q[c*LEN+k];
      end
      assign so[c] = link[LEN];
    end
  endgenerate
endmodule

// Space compaction of the chain outputs into fewer tester channels.
module dsw_compactor (chains, channels);
  parameter N_IN  = 6;
  parameter N_OUT = 2;
  input  [N_IN-1:0]  chains;
  output [N_OUT-1:0] channels;
  reg    [N_OUT-1:0] channels;
  integer i;
  always @(chains) begin
    channels = {N_OUT{1'b0}};
    for (i = 0; i < N_IN; i = i + 1)
      channels[i % N_OUT] = channels[i % N_OUT] ^ chains[i];
  end
endmodule

// Boundary wrapper cell: captures a functional input, shifts, and drives the core from the
// update stage when the wrapper is in inward-facing test mode.
module dsw_wrapper_cell (clk, func_in, core_in, si, so, shift, capture, update, intest);
  input  clk, func_in, si, shift, capture, update, intest;
  output core_in, so;
  reg    cap_q, upd_q;
  always @(posedge clk)
    if (shift)        cap_q <= si;
    else if (capture) cap_q <= func_in;
  always @(negedge clk)
    if (update) upd_q <= cap_q;
  assign so      = cap_q;
  assign core_in = intest ? upd_q : func_in;
endmodule

module dsw_block (func_clk, func_rst_n, test_clk, test_mode, scan_en, scan_in, scan_out,
                  wr_shift, wr_capture, wr_update, wr_intest, wr_si, wr_so, din, dout);
  input         func_clk, func_rst_n, test_clk, test_mode, scan_en;
  input  [1:0]  scan_in;
  output [1:0]  scan_out;
  input         wr_shift, wr_capture, wr_update, wr_intest, wr_si;
  output        wr_so;
  input  [3:0]  din;
  output [23:0] dout;

  wire clk, rst_n;
  wire [5:0] chain_so;
  wire [3:0] core_din;
  wire [4:0] wr_link;

  dsw_test_ctrl u_tc (.func_clk(func_clk), .test_clk(test_clk), .func_rst_n(func_rst_n),
                      .test_mode(test_mode), .scan_en(scan_en), .clk_out(clk), .rst_n_out(rst_n));

  assign wr_link[0] = wr_si;
  genvar w;
  generate
    for (w = 0; w < 4; w = w + 1) begin : g_wrap
      dsw_wrapper_cell u_wc (.clk(clk), .func_in(din[w]), .core_in(core_din[w]), .si(wr_link[w]),
                             .so(wr_link[w+1]), .shift(wr_shift), .capture(wr_capture),
                             .update(wr_update), .intest(wr_intest));
    end
  endgenerate
  assign wr_so = wr_link[4];

  dsw_scanned_bank #(.WIDTH(24), .CHAINS(6)) u_bank (
    .clk(clk), .rst_n(rst_n), .se(scan_en),
    .si({scan_in, scan_in, scan_in}), .so(chain_so),
    .d({6{core_din}}), .q(dout));

  dsw_compactor #(.N_IN(6), .N_OUT(2)) u_cmp (.chains(chain_so), .channels(scan_out));

`ifndef SYNTHESIS
`ifdef ATPG_SIM
  // Shift-mode sanity: the chain length as seen from the tester.
  initial $display("%m: %0d cells per chain", u_bank.LEN);
  always @(posedge clk) if (scan_en && test_mode === 1'bx) $display("%t test_mode unknown while shifting", $time);
`endif
`endif
endmodule
