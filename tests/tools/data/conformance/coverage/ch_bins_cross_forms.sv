module bins_cross_forms_m(input clk, input logic [3:0] a, b);
  covergroup cg(int lim) @(posedge clk);
    option.per_instance = 1; type_option.weight = 2;
    ca: coverpoint a { bins lo[] = {[0:3]}; bins hi = {[8:$]}; wildcard bins w = {4'b11??}; ignore_bins ig = {5}; illegal_bins il = {6}; bins tr = (1 => 2 => 3), (4 => 5[*2]); bins d = default; bins big = {[0:15]} with (item % 2 == 0) iff (lim > 0); }
    cb: coverpoint b iff (a != 0) { bins s[4] = {[0:15]}; bins sq = (1[->2] => 3); }
    x: cross ca, cb { ignore_bins z = binsof(ca.lo) && binsof(cb) intersect {[0:1]}; bins bb = binsof(ca) || !binsof(cb.s); }
    coverpoint a + b;
  endgroup
  covergroup cg2 with function sample(logic [3:0] v); coverpoint v; endgroup
  cg c = new(3); cg2 c2 = new;
  initial begin c.sample(); c2.sample(a); $display(c.get_coverage(), c.ca.get_inst_coverage()); c.start(); c.stop(); end
endmodule
