// mode: sv2009
// accept_on, reject_on and their synchronous forms, nested and inside named properties.
module za_abort_ops_nesting (input logic clk, rst, flush, kill, a, b);
  default clocking @(posedge clk); endclocking
  property za_p_inner;
    a |=> b [*2];
  endproperty
  assert property (accept_on (flush) za_p_inner);
  assert property (reject_on (kill) a ##1 b |=> a);
  assert property (sync_accept_on (flush || rst) a |-> ##[1:3] b);
  assert property (sync_reject_on (kill) za_p_inner);
  assert property (accept_on (flush) reject_on (kill) (a |-> b));
  assert property (disable iff (rst) sync_reject_on (kill) sync_accept_on (flush) za_p_inner);
  cover property (reject_on (kill && !rst) (a ##1 b));
endmodule
