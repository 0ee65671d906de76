// A property and a sequence declared inside a clocking block and asserted through the block's name, and an assertion clocked by the block.
module ze_cb_props (input logic clk, input logic [7:0] d, input logic v);
  clocking cb @(posedge clk);
    input d, v;
    property p_hold; v |=> $stable(d); endproperty
    sequence s_vv; v ##1 v; endsequence
  endclocking
  a1: assert property (cb.p_hold);
  c1: cover property (cb.s_vv);
  a2: assert property (@(cb) cb.v |-> ##1 cb.d != 0);
endmodule
