// Cross selections with intersect over ranges ending and starting in $, negated intersects and a variable bound.
module ze_binsof_open (input logic clk, input logic [3:0] a, b);
  int lim = 5;
  covergroup cg @(posedge clk);
    pa: coverpoint a;
    pb: coverpoint b;
    x: cross pa, pb {
      bins all_a = binsof(pa) intersect {[0:$]};
      bins top_b = binsof(pb) intersect {[$:3], [12:$]};
      bins under = binsof(pa) intersect {[0:lim]} && binsof(pb) intersect {lim};
      ignore_bins none = !binsof(pa) intersect {[1:$]};
    }
  endgroup
  cg g = new;
endmodule
