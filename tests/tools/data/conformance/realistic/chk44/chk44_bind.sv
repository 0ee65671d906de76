// Attaches the chk44 checkers to the design: module checkers by module name, package checkers
// inside a checker-holding module bound to the top.
`include "chk44_defines.svh"

module rtl44_fifo_props #(parameter int DEPTH = 8) (
  input logic clk,
  input logic rst_n,
  input logic push,
  input logic pop,
  input logic full,
  input logic empty
);
  import chk44_checkers_pkg::*;

  chk44_fifo_index #(.severity_level(`CHK_ERROR), .msg("rtl44_fifo index"), .depth(DEPTH),
                     .coverage_level(`CHK_COVER_ALL))
    u_index (.clk, .reset(rst_n), .push(push && !full), .pop(pop && !empty));
  chk44_always #(.msg("full and empty together")) u_not_both (.clk, .reset(rst_n), .test_expr(!(full && empty)));

  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);
  chk44c_fifo_index u_c_index (push && !full, pop && !empty, DEPTH);
  chk44c_always u_c_empty_at_reset ($past(!rst_n) |-> empty);
endmodule

module rtl44_arb_props #(parameter int N = 4) (
  input logic         clk,
  input logic         rst_n,
  input logic [N-1:0] req,
  input logic [N-1:0] gnt,
  input logic         done
);
  chk44_one_hot #(.width(N), .allow_zero(1'b1), .property_type(`CHK_ASSERT)) u_gnt_hot
    (.clk, .reset(rst_n), .test_expr(gnt));
  for (genvar i = 0; i < N; i++) begin : g_req
    chk44_handshake #(.min_ack_cycle(1), .max_ack_cycle(4 * N), .req_drop(1'b1), .msg($sformatf("req %0d", i)))
      u_hs (.clk, .reset(rst_n), .req(req[i]), .ack(gnt[i]));
  end
  chk44_frame #(.min_cks(1), .max_cks(16)) u_done (.clk, .reset(rst_n), .start_event(|gnt), .test_expr(done));
  chk44_next #(.num_cks(1), .severity_level(`CHK_WARNING)) u_release
    (.clk, .reset(rst_n), .start_event(done), .test_expr(gnt == '0));
  chk44_change #(.width(N), .num_cks(2)) u_mask_moves (.clk, .reset(rst_n), .start_event(done), .test_expr(gnt));
  chk44_range #(.width(N), .min(0), .max((1 << N) - 1), .property_type(`CHK_ASSUME)) u_req_range
    (.clk, .reset(rst_n), .test_expr(req));

  always @(posedge clk) begin
    if (done) chk44_checkers_pkg::chk44c_one_hot u_proc_hot (gnt);
  end
endmodule

bind rtl44_fifo rtl44_fifo_props #(.DEPTH(DEPTH)) u_fifo_props (.clk, .rst_n, .push, .pop, .full, .empty);
bind rtl44_arbiter rtl44_arb_props #(.N(N)) u_arb_props (.clk, .rst_n, .req, .gnt, .done);
bind rtl44_top chk44_checkers_pkg::chk44c_next u_push_next (push, 1'b1, 0, posedge clk, !rst_n);
