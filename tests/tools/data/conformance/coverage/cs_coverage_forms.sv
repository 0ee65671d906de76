// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c19_covergroup_m(input clk, logic [3:0] a, b); covergroup cg @(posedge clk); option.per_instance = 1; cp_a: coverpoint a { bins low = {[0:3]}; bins high[] = {[12:15]}; bins mid[2] = {[4:11]}; wildcard bins w = {4'b1??1}; ignore_bins ig = {5}; illegal_bins il = {6}; bins tr = (1 => 2 => 3); bins rep = (4 [*2]); bins others = default; } cp_b: coverpoint b iff (a != 0); cx: cross cp_a, cp_b { ignore_bins i2 = binsof(cp_a.low) && binsof(cp_b) intersect {0}; } endgroup cg c = new; initial begin c.sample(); $display(c.get_coverage()); c.cp_a.get_coverage(); c.start(); c.stop(); end endmodule

class c19_covergroup_args_C; int v; covergroup cg(int lo, ref int x) with function sample(int s); coverpoint s { bins b = {[lo:10]}; } coverpoint x; endgroup function new(); cg = new(1, v); endfunction endclass

module c19_cross_with_m(input clk, logic [1:0] a, b); covergroup cg @(posedge clk); ca: coverpoint a; cb: coverpoint b; x: cross ca, cb { bins eq = x with (ca == cb); } endgroup endmodule
