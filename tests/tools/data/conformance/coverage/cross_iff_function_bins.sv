// Crosses guarded by iff with and without a label and body, and bins ranges and with filters built from a function of a covergroup argument.
module ze_cross_iff_fn (input logic clk, en, input logic [2:0] a, b);
  function automatic int lim(int k); return k * 2; endfunction
  covergroup cg (int k) @(posedge clk);
    pa: coverpoint a { bins low[] = {[0:lim(k)]} with (item != k); bins up = {[lim(k)+1:$]}; }
    pb: coverpoint b;
    x1: cross pa, pb iff (en) { bins sel = binsof(pa) intersect {[k:$]}; }
    cross pa, b iff (!en);
  endgroup
  cg g = new(1);
endmodule
