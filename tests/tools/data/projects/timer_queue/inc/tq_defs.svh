// Widths and helper macros of the timer queue.
`ifndef TQ_DEFS_SVH
`define TQ_DEFS_SVH
`define TQ_SLOTS 8
`define TQ_TIME_W 24
`define TQ_ASSERT_ONEHOT0(lbl, sig, clk) lbl: assert property (@(posedge clk) $onehot0(sig));
`endif
