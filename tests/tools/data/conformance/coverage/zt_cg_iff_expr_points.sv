// Coverpoints over expressions and guarded by iff: a sum, a part-select, a function result,
// a labelled point with a type, and a guard on the covergroup's argument.
module c46_cg_iff (input logic clk, input logic [3:0] a, input logic [3:0] b, input logic en);
  function automatic bit [1:0] zone(logic [3:0] v);
    return v[3:2];
  endfunction

  covergroup cg_iff (bit only_enabled) @(posedge clk);
    sum: coverpoint a + b iff (!only_enabled || en);
    high_a: coverpoint a[3:2];
    zone_b: coverpoint zone(b) iff (en);
    typed_diff: coverpoint int'(a) - int'(b) { bins neg = {[-15:-1]}; bins zero = {0}; bins pos = {[1:15]}; }
  endgroup

  cg_iff all_cg = new(0);
  cg_iff enabled_cg = new(1);
  initial $display("%0.2f %0.2f", all_cg.get_inst_coverage(), enabled_cg.get_inst_coverage());
endmodule
