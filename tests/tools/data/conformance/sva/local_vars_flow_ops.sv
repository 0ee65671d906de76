// Local variables flowing out of and, intersect, or and first_match operands, and a local output formal of a sequence read after the instance.
module ze_lv_flow (input logic clk, a, b, c, input logic [7:0] d);
  property p_and;
    int x, y;
    @(posedge clk) ((a, x = d) ##1 b) and (b, y = d) |-> ##1 d == x + y;
  endproperty
  property p_intersect;
    int x, y;
    @(posedge clk) ((a, x = d) ##[1:2] c) intersect (b, y = d) [*2:3] |=> d != x || d != y;
  endproperty
  property p_or_both;
    int x;
    @(posedge clk) ((a, x = 1) or (b, x = 2)) |-> ##1 d == x;
  endproperty
  property p_first_match;
    int x;
    @(posedge clk) first_match((a, x = d) ##[1:3] b) |=> d > x;
  endproperty
  sequence s_out(local output int o);
    (a, o = d) ##1 b;
  endsequence
  property p_output_formal;
    int got;
    @(posedge clk) s_out(got) |-> ##1 d == got;
  endproperty
  assert property (p_and);
  assert property (p_intersect);
  assert property (p_or_both);
  assert property (p_first_match);
  assert property (p_output_formal);
endmodule
