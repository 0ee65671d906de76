// Named properties with disable iff and not around sequences, instantiated under implication and combined with and and or.
module ze_prop_not_dis (input logic clk, rst, a, b, c);
  property p_never_ab;
    @(posedge clk) disable iff (rst) not (a ##1 b);
  endproperty
  property p_resp(x, y);
    x |=> y;
  endproperty
  property p_combo;
    @(posedge clk) disable iff (rst) (c |-> p_resp(a, b)) and not (b and c);
  endproperty
  a1: assert property (p_never_ab);
  a2: assert property (p_combo);
  a3: assert property (@(posedge clk) disable iff (rst) p_resp(a, b) or p_resp(b, c));
  a4: assume property (@(posedge clk) not (a [*3]));
endmodule
