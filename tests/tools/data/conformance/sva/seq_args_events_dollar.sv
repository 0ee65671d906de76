// Sequence and property actuals that are events: by name as a clocking event or an edge
// with 'iff', positionally in parentheses, and '$' by name for a range bound.
module sae_top (input logic clk, en, a, b);
  sequence s_after (event ev, logic x, int unsigned hi);
    @(ev) x ##[1:hi] !x;
  endsequence
  sequence s_edge (ev, x);
    @(ev) x;
  endsequence
  property p_within (x, max);
    @(posedge clk) x |-> ##[0:max] b;
  endproperty
  a1: assert property (s_after(.ev(@(posedge clk)), .x(a), .hi(3)));
  a2: assert property (s_edge(.ev(posedge clk iff en), .x(a)));
  a3: assert property (s_edge((negedge clk), b));
  a4: assert property (s_edge(.ev(posedge clk iff en or negedge en), .x(b)));
  a7: assert property (s_edge(.ev(posedge clk or negedge en), .x(a)));
  a5: assert property (p_within(.x(a), .max($)));
  a6: cover property (s_edge(posedge clk iff en, a));
endmodule
