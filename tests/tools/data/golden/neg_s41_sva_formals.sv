// $inferred_clock and $inferred_disable stand only as the default of a sequence, property or
// checker formal; a checker formal is never local; 'triggered' and 'matched' apply to no
// sequence that takes a local variable in (a local formal without direction is an input).
module s41_sva_formals_clean(input logic clk, input logic rst, input logic req, input logic gnt);
  sequence s_req(event e = $inferred_clock, untyped dis = $inferred_disable); @e req; endsequence
  property p_gnt(event e = $inferred_clock); @e req |=> gnt; endproperty
  sequence s_cap(local output int v); (req, v = 1); endsequence
  sequence s_plain(logic x); ##1 x; endsequence
  default clocking cb @(posedge clk); endclocking
  default disable iff rst;
  a1: assert property (s_req |-> ##1 gnt);
  a2: assert property (p_gnt);
  a3: assert property (req |-> s_plain(gnt).triggered);
  a4: assert property (req ##1 s_plain(gnt).matched);
  initial wait (s_req.triggered);
endmodule
checker s41_watch(logic sig, event clk = $inferred_clock, untyped rst = $inferred_disable, input int depth = 2,
                  output logic seen = 1'b0);
  a1: assert property (@clk disable iff (rst) sig |-> ##[1:2] !sig);
endchecker
module neg_s41_inferred_in_process(input logic clk, output logic q);
  always @(posedge clk) q <= $inferred_clock;
endmodule
module neg_s41_inferred_in_assign(output logic q);
  assign q = !$inferred_disable;
endmodule
checker neg_s41_local_checker_port(input logic clk, local input logic sig);
endchecker
module neg_s41_end_point_inputs(input logic clk, input logic a, input logic b);
  sequence s_in(local input int x); ##1 b; endsequence
  sequence s_undirected(local int x); ##1 b; endsequence
  sequence s_inout(local inout int x); (b, x = x + 1); endsequence
  a1: assert property (@(posedge clk) a |-> s_in(1).triggered);
  a2: assert property (@(posedge clk) a |-> s_undirected(1).matched);
  initial wait (s_inout(1).triggered);
endmodule
