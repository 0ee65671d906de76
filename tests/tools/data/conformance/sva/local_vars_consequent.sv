// Local variables assigned in the consequent of an implication, in both branches of or, and carried through repetition.
module ze_lv_consequent (input logic clk, start, v, input logic [7:0] d);
  property p_chain;
    int x, n;
    @(posedge clk) start |-> (1, x = d) ##1 ((v, n = 1) or (!v, n = 2)) ##1 (d == x + n);
  endproperty
  property p_accumulate;
    int acc;
    @(posedge clk) (start, acc = 0) ##1 (v, acc += d) [*1:4] ##1 !v |-> acc < 1024;
  endproperty
  assert property (p_chain);
  assert property (p_accumulate);
endmodule
