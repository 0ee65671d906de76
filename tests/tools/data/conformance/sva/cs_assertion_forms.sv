// Valid forms, one group of lines each, analysed by every edition from 2017 on.

checker c16_cecker_use_chk(logic a, event clk = $inferred_clock); assert property (@clk a); endchecker
module c16_cecker_use_m(input clk, x); c16_cecker_use_chk u(x, posedge clk); endmodule

module c16_deferred_m(input a); always_comb begin assert #0 (a); assert final (!a) else $warning("x"); cover #0 (a); end endmodule

module c16_expect_m(input clk, a, b); initial begin expect (@(posedge clk) a ##1 b) else $error("no"); end endmodule

module c16_property_args_m(input clk, a, b); property p(sequence s, property q, int n = 1, untyped u); @(posedge clk) s |-> ##n q; endproperty assert property (p(a ##1 b, b, 2, a)); endmodule

module c16_sequence_methods_m(input clk, a, b); sequence s; @(posedge clk) a ##1 b; endsequence initial begin wait (s.triggered); end assert property (@(posedge clk) s.matched |-> a); endmodule

module c16_sva_basic_m(input clk, rst, a, b, c); property p1; @(posedge clk) disable iff (rst) a |-> ##[1:3] b; endproperty sequence s1(x, y); x ##1 y[*2] ##1 c[->1] ##1 c[=2]; endsequence ap: assert property (p1) else $error("p1"); cp: cover property (@(posedge clk) s1(a, b)); am: assume property (@(posedge clk) a |=> !b); restrict property (@(posedge clk) a); endmodule

module c16_sva_local_vars_m(input clk, logic [7:0] d, input v); property p; int x; @(posedge clk) (v, x = d) |-> ##1 d == x + 1; endproperty assert property (p); sequence s; logic [7:0] y; (v, y = d) ##1 (d == y, y = d); endsequence cover property (@(posedge clk) s); endmodule

module c16_sva_ops_m(input clk, a, b, c); default clocking @(posedge clk); endclocking assert property (a |-> b until c); assert property (a |-> s_eventually b); assert property (a |-> nexttime b); assert property (a implies b); assert property (a iff b); assert property ((a ##1 b) intersect (c[*2])); assert property (first_match(a ##[1:2] b) |-> c); assert property (a throughout (b ##1 c)); assert property ((a ##1 b) within (c[*1:5])); assert property (accept_on (c) a |=> b); assert property (if (a) b else c); assert property (case (a) 1'b1: b; default: c; endcase); assert property (a #-# b); assert property (a #=# b); assert property (always [1:2] a); assert property (s_always [1:2] a); assert property (strong(a ##1 b)); assert property (weak(a ##1 b)); assert property (a ##[+] b); assert property (a ##[*] b); assert property ($rose(a) |-> $stable(b) && $changed(c) || $fell(a)); endmodule

module c16_sva_sampled_m(input clk, a); logic [3:0] cnt; always @(posedge clk) begin if ($past(a, 2, 1'b1, @(posedge clk))) cnt <= $countones(cnt); end assert property (@(posedge clk) $onehot0(cnt) && !$isunknown(cnt) && $onehot(4'b1)); endmodule
