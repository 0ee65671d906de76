// Cross bins selected with binsof: intersect with values and ranges, negated, combined with
// && and ||, binsof of a single bin of a coverpoint, and ignore and illegal cross bins.
module c46_cg_cross (input logic clk, input logic [3:0] a, input logic [1:0] b);
  covergroup cg_cross @(posedge clk);
    cp_a: coverpoint a { bins lo = {[0:7]}; bins hi = {[8:15]}; }
    cp_b: coverpoint b { bins rd = {0}; bins wr = {1}; bins other = {[2:3]}; }
    x: cross cp_a, cp_b {
      bins lo_rd = binsof(cp_a.lo) && binsof(cp_b.rd);
      bins small_vals = binsof(cp_a) intersect {[0:3]};
      bins not_wr = !binsof(cp_b) intersect {1};
      bins either = binsof(cp_a.hi) || binsof(cp_b.other);
      ignore_bins skip = binsof(cp_a) intersect {15} && binsof(cp_b.wr);
      illegal_bins never = binsof(cp_a.hi) && binsof(cp_b) intersect {3};
    }
  endgroup

  cg_cross cg = new();
  initial $display("%0.2f", cg.x.get_inst_coverage());
endmodule
