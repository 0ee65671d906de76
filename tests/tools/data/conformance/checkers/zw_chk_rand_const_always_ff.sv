// Checkers with rand const free variables that pick a lane to watch, an always_ff block
// keeping a checker variable, assertions over both, and an instance in a module and in
// a procedural block.
checker zw_k1_onehot(logic [3:0] grant, event clk);
  rand const bit [1:0] lane;
  bit seen;
  always_ff @(clk) seen <= seen | grant[lane];
  a_onehot: assert property (@(clk) $onehot0(grant));
  a_lane: assert property (@(clk) grant[lane] |=> seen);
endchecker
checker zw_k1_window(logic req, logic ack, event clk, int unsigned max_wait = 4);
  rand const int unsigned limit;
  int unsigned waited = 0;
  m_limit: assume property (@(clk) limit inside {[1:max_wait]});
  always_ff @(clk) waited <= ack ? 0 : (req ? waited + 1 : waited);
  a_wait: assert property (@(clk) req |-> ##[0:$] ack);
  c_long: cover property (@(clk) waited == limit);
endchecker
module zw_k1_top(input logic clk, input logic [3:0] g, input logic r, a);
  zw_k1_onehot oh (g, posedge clk);
  zw_k1_window w1 (.req(r), .ack(a), .clk(posedge clk));
  always @(posedge clk) begin
    zw_k1_window w2 (r, a, posedge clk, 8);
  end
endmodule
