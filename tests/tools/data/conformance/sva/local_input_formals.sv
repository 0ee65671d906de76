// Sequence formals declared local input with types and defaults, passed values and expressions.
module ze_local_input (input logic clk, input logic [7:0] d, input logic v);
  sequence s_hold(local input logic [7:0] val, local input int n = 2);
    (d == val) [*1:$] ##1 (n > 0);
  endsequence
  sequence s_track(local input int cnt);
    (v, cnt++) [*3] ##1 cnt > 3;
  endsequence
  property p_hold(sequence s);
    @(posedge clk) v |-> s;
  endproperty
  assert property (p_hold(s_hold(d)));
  assert property (p_hold(s_hold(.val(d + 8'd1), .n(4))));
  cover property (@(posedge clk) s_track(0));
endmodule
