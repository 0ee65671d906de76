// Cross coverage with binsof and intersect selections, ignore and illegal cross bins, and a cross of three points.
module cv_cross_binsof (input logic clk, input logic [1:0] a, b, input logic c);
  covergroup cg @(posedge clk);
    pa: coverpoint a { bins lo = {0, 1}; bins hi = {[2:3]}; }
    pb: coverpoint b;
    pc: coverpoint c;
    axb: cross pa, pb {
      bins corner = binsof(pa.hi) && binsof(pb) intersect {3};
      ignore_bins none = binsof(pa.lo) && !binsof(pb) intersect {0};
      illegal_bins bad = binsof(pa) intersect {2} || binsof(pb) intersect {1};
    }
    abc: cross a, b, pc;
  endgroup
  cg g = new;
endmodule
