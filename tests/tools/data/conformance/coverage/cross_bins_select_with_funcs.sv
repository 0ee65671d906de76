// Cross bins selected with binsof intersections of ranges, negated selections joined with ||,
// a with filter over the cross's points, and per-instance options of a cross.
module r44_cx_top (input logic clk, input logic [2:0] a, input logic [2:0] b, input logic v);
  covergroup cg @(posedge clk);
    option.per_instance = 1;
    cp_a: coverpoint a iff (v) { bins lo = {[0:3]}; bins hi = {[4:7]}; }
    cp_b: coverpoint b { bins b_[] = {[0:7]}; }
    x_ab: cross cp_a, cp_b {
      option.weight = 2;
      option.at_least = 2;
      bins lo_small = binsof(cp_a.lo) && binsof(cp_b) intersect {[0:2]};
      bins diag = binsof(cp_a) with (cp_a == cp_b) || !binsof(cp_b) intersect {[1:6]};
      ignore_bins hi_big = binsof(cp_a.hi) && binsof(cp_b) intersect {7};
      illegal_bins never = binsof(cp_a.lo) with (cp_b > 6) && binsof(cp_a) intersect {3};
    }
  endgroup
  cg cov = new();
  initial cov.set_inst_name("r44_cx");
endmodule
