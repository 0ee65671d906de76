// A checker with an output formal it drives from always_ff, a covergroup over its rand
// const variable, a nested checker instance, a final block, and a named default clocking
// declared in the checker.
checker zw_k3_inner(logic a, event clk);
  a_a: assert property (@(clk) a |=> !a);
endchecker
checker zw_k3_outer(input logic clk, input logic [2:0] v, output bit hit);
  clocking cbk @(posedge clk); endclocking
  default clocking cbk;
  rand const bit [2:0] pick;
  covergroup cg_pick @(posedge clk);
    coverpoint pick;
    coverpoint v { bins low = {[0:3]}; bins high = {[4:7]}; }
  endgroup
  cg_pick cov = new();
  always_ff @(posedge clk) hit <= (v == pick);
  zw_k3_inner in1 (hit, posedge clk);
  a_reach: cover property (v == pick);
  final $display("checker done");
endchecker
module zw_k3_top(input logic clk, input logic [2:0] v, output bit hit);
  zw_k3_outer c (.clk(clk), .v(v), .hit(hit));
endmodule
