// System calls in each argument form: a data type alone and a data type with a dimension
// number for the size and bound queries, $isunbounded of an unbounded parameter, and the
// sampled-value functions with an explicit clocking event, empty middle arguments and both.
module q4_sac_top #(parameter int P = $) (input logic clk, en, a);
  typedef logic [3:0] arr_t [2][3];
  localparam int B1 = $bits(logic [3:0]);
  localparam int B2 = $bits(arr_t);
  localparam int S2 = $size(arr_t, 2);
  localparam int L1 = $left(arr_t, 3) + $right(arr_t) + $high(arr_t, 1) + $low(arr_t, 2);
  localparam int D1 = $dimensions(arr_t) + $unpacked_dimensions(arr_t) + $increment(arr_t, 3);
  localparam bit U = $isunbounded(P);
  a1: assert property (@(posedge clk) $past(a, 2, en, @(posedge clk)) |-> a);
  a2: assert property (@(posedge clk) $rose(a, @(posedge clk)) || $fell(a) || $stable(a, @(negedge clk)) || $changed(a));
  a3: assert property (@(posedge clk) $past(a, , en) || $past(a, 1, , @(posedge clk)));
endmodule
