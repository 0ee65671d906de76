// Checker formals of sequence, property and untyped kinds with defaults, the inferred
// clock and enable functions as defaults, and a checker instantiated in a module with
// positional, named and default connections.
checker zw_k5_req_ack(sequence s_req, property p_ack, untyped en = 1'b1,
                      event clk = $inferred_clock, logic dis = $inferred_disable);
  a_seq: assert property (@clk disable iff (dis) en && s_req |=> p_ack);
  c_seq: cover property (@clk s_req);
endchecker
module zw_k5_top(input logic clk, rst, req, ack, go);
  default clocking @(posedge clk); endclocking
  default disable iff rst;
  sequence s_r; req ##1 req; endsequence
  property p_a; ##[0:2] ack; endproperty
  zw_k5_req_ack c1 (s_r, p_a);
  zw_k5_req_ack c2 (.s_req(req ##1 go), .p_ack(ack), .en(go));
  zw_k5_req_ack c3 (s_r, p_a, go, posedge clk, 1'b0);
endmodule
