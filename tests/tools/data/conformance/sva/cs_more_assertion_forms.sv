// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module s_assert_action_var_m(input clk, a); int fails; assert property (@(posedge clk) a) else fails++; endmodule

module s_assertion_in_generate_m #(N = 2) (input clk, logic [N-1:0] a); for (genvar i = 0; i < N; i++) begin : g assert property (@(posedge clk) a[i] |=> !a[i]); end endmodule

checker s_cecker_in_always_ck(logic x, event e = $inferred_clock); assert property (@e x); endchecker
module s_cecker_in_always_m(input clk, a); always @(posedge clk) begin s_cecker_in_always_ck u(a); end endmodule

module s_clocking_event_sequence_m(input clk, a, b); sequence ev; @(posedge clk) a ##1 b; endsequence always @(ev) $display("x"); endmodule

module s_cover_sequence_args_m(input clk, a); sequence s(x, int n = 1); x[*n]; endsequence cover property (@(posedge clk) s(a, 2)); endmodule

module s_deferred_final_action_m(input a); always_comb assert final (a) else $error("a low"); endmodule

module s_expect_in_task_m(input clk, a, b); task automatic t(); expect (@(posedge clk) a |=> b); endtask endmodule

module s_immediate_in_function_m; function automatic int f(int a); assert (a > 0) else $error("neg"); return a; endfunction endmodule

module s_let_in_assert_m(input clk, a, b); let both = a && b; assert property (@(posedge clk) both |=> !both); endmodule

module s_property_ports_typed_m(input clk, a, b); property p(local input logic x, sequence y); x |-> y; endproperty assert property (@(posedge clk) p(a, b ##1 a)); endmodule

module s_property_recursive_m(input clk, a, b); property p_rec(x); x and (1'b1 |=> p_rec(x)); endproperty assert property (@(posedge clk) p_rec(a)); endmodule

module s_seq_matc_items_m(input clk, logic [3:0] d, input v); sequence s; int cnt; (v, cnt = 0) ##1 (v, cnt++)[*1:3] ##1 (d == cnt, $display("c=%0d", cnt)); endsequence cover property (@(posedge clk) s); endmodule

module s_sva_more_m(input clk, rst, a, b, c, logic [3:0] d);
  default clocking cb @(posedge clk); endclocking
  default disable iff (rst);
  global clocking gc @(posedge clk); endclocking
  assert property (a ##[0:$] b);
  assert property (a[*0:$] ##1 b);
  assert property (a ##1 b[*] ##1 c);
  assert property (a ##1 b[+] ##1 c);
  assert property (sync_accept_on (c) a |=> b);
  assert property (sync_reject_on (c) a |=> b);
  assert property (reject_on (c) a |=> b);
  assert property (a s_until_with b);
  assert property (a until_with b);
  assert property (a s_until b);
  assert property (nexttime [2] a);
  assert property (s_nexttime [1] a);
  assert property (eventually [1:3] a);
  assert property (s_eventually [1:$] a);
  assert property (a |-> always [0:$] b);
  assert property ($future_gclk(a) || $rising_gclk(b) || $falling_gclk(c) || $steady_gclk(a) || $changing_gclk(b) || $past_gclk(a));
  assert property (disable iff (c) a |-> b);
  assert property (@(negedge clk) disable iff (rst) a |-> ##1 b);
  assert property (not (a ##1 b));
  assert property ((a and b) or (a and c));
  assert property (d == 4'h1 |-> ##1 d inside {[2:3]});
  assert property (@(posedge clk) $countones(d) <= 1);
  c1: cover sequence (a ##1 b);
  assert property (a |-> b) $info("pass"); else $error("fail");
endmodule
