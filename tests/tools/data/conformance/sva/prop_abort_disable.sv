// Abort operators of both kinds and both timings, disable iff and a default disable.
module sv_abort (input logic clk, rst, a, b, c);
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  assert property (accept_on (c) a |=> b);
  assert property (reject_on (c) a |=> b);
  assert property (sync_accept_on (c) a ##1 b);
  assert property (sync_reject_on (c) a ##1 b);
  assert property (disable iff (c) a |-> b);
endmodule
