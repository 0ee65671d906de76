// Abort operators nested in one another and under not, a clock with iff and with edge, and a property under sync_reject_on.
module ze_abort_nest (input logic clk, en, rst, stop, a, b);
  assert property (@(posedge clk iff en) accept_on (stop) reject_on (rst) a |=> b);
  assert property (@(edge clk) sync_reject_on (rst) (a ##1 b) or not (b ##1 a));
  assert property (@(posedge clk) not accept_on (stop) (a [*3]));
  assert property (@(negedge clk) sync_accept_on (stop) sync_reject_on (rst) always b);
endmodule
