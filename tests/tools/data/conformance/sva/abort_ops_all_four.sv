// The four abort operators, nested in one another, under not, in an implication consequent
// and with a sampled-value condition.
module sa_abort_four (input logic clk, rst, a, b, c, stop);
  default clocking dc @(posedge clk); endclocking
  assert property (accept_on (stop) a |=> b);
  assert property (reject_on (rst) a ##1 b);
  assert property (sync_accept_on ($rose(stop)) a |-> ##[1:3] c);
  assert property (sync_reject_on (rst || stop) (a until b));
  assert property (a |-> accept_on (c) reject_on (rst) b [*2]);
  assert property (not (sync_reject_on (stop) a ##1 b));
  cover property (accept_on (stop) sync_accept_on (c) a);
endmodule
