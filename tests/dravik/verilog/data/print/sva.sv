// Assertions, properties, sequences and their operators.
module sva (input logic clk, input logic rst, input logic a, input logic b, input logic [3:0] v);
  default clocking cb @(posedge clk); endclocking
  default disable iff (rst);
  sequence s_ab;
    a ##1 b;
  endsequence
  sequence s_rng(x, y);
    x ##[1:3] y;
  endsequence
  property p_impl;
    @(posedge clk) disable iff (rst) a |-> ##1 b;
  endproperty
  property p_ovl;
    a |=> (b [*2]) and (a [->1]);
  endproperty
  a1: assert property (p_impl) else $error("p_impl");
  c1: cover property (@(posedge clk) s_ab);
  assume property (@(posedge clk) v inside {[0:3], 5});
  always @(posedge clk) begin
    assert (a || b) else $warning("none");
    assert #0 (v != 4'hF);
    assert final (v != 4'hE);
  end
endmodule
