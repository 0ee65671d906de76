`include "tq_defs.svh"
// Checks bound into the queue from the top.
module tq_checks (input logic clk, input logic [`TQ_SLOTS-1:0] due, input logic fire);
  `TQ_ASSERT_ONEHOT0(fire_once, fire, clk)
  c_many_due: cover property (@(posedge clk) $countones(due) > 1);
endmodule
