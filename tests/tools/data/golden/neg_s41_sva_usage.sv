// hdlx2: -m sv2017 --var-usage --set veri_ignore_assertion_statements=0
// In concurrent assertions: a sampled-value function takes no assertion local variable, a
// sampled-value function in a disable iff condition names its own clock, a function
// called writes nothing through its arguments (const ref is allowed), and no hierarchical
// name reaches the local variable of a sequence.
module s41_sva_usage_clean(input logic clk, input logic rst, input logic a, input logic b, input logic [3:0] d);
  function automatic int f_in(input int z); return z + 1; endfunction
  function automatic int f_cref(const ref logic [3:0] z); return z; endfunction
  function automatic int f_out(output int z); z = 1; return 1; endfunction
  int y;
  logic [3:0] dv;
  assign dv = d;
  property p_hold; int x; (a, x = d) |-> ##1 (d == x) && $stable(d) && $past(d) != x; endproperty
  a1: assert property (@(posedge clk) disable iff ($rose(rst, @(posedge clk))) p_hold);
  a2: assert property (@(posedge clk) disable iff ($past(rst, 1, 1'b1, @(posedge clk)) || rst) b);
  a3: assert property (@(posedge clk) disable iff (rst) $rose(a) |=> f_in(d) == f_cref(dv));
  always @(posedge clk) y <= f_out(y);
endmodule
module neg_s41_local_sampled(input logic clk, input logic a, input logic [3:0] d);
  property p_past; int x; (a, x = d) |-> ##1 $past(x) == 1; endproperty
  property p_stable; int x; (a, x = d) |-> ##1 $stable(x[0]); endproperty
  property p_formal(local input int v); (a, v = d) |-> ##1 $rose(v == 1); endproperty
  a1: assert property (@(posedge clk) p_past);
  a2: assert property (@(posedge clk) p_stable);
  a3: assert property (@(posedge clk) p_formal(0));
endmodule
module neg_s41_disable_sampled(input logic clk, input logic rst, input logic b);
  a1: assert property (@(posedge clk) disable iff ($rose(rst)) b);
  a2: assert property (@(posedge clk) disable iff (!$past(rst, 2)) b);
  a3: assert property (@(posedge clk) disable iff (rst || $changed(b)) b);
endmodule
module neg_s41_assertion_call_writes(input logic clk, input logic a);
  function automatic int f_out(output int z); z = 1; return 1; endfunction
  function automatic int f_inout(inout int z); return z; endfunction
  function automatic int f_ref(ref int z); return z; endfunction
  int y;
  a1: assert property (@(posedge clk) f_out(y) == 1);
  a2: assert property (@(posedge clk) a |-> f_inout(.z(y)) == 1);
  a3: assert property (@(posedge clk) a |=> f_ref(y) > 0);
endmodule
module neg_s41_local_hierarchical(input logic clk, input logic a, input int d);
  sequence s_cap; int x; (a, x = d) ##1 (x == d); endsequence
  property p_peek; int y; (a, y = d) |-> ##1 (s_cap.x == y); endproperty
  a1: assert property (@(posedge clk) s_cap);
  a2: assert property (@(posedge clk) p_peek);
endmodule
