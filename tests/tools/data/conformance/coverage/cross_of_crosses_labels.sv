// Crosses naming coverpoints and plain variables, a cross with options and weights per bin select, and bins of an unnamed coverpoint.
module ze_cross_labels (input logic clk, input logic [1:0] a, b, c);
  covergroup cg @(posedge clk);
    pa: coverpoint a { bins lo = {[0:1]}; bins hi = {[2:3]}; }
    pb: coverpoint b;
    coverpoint c { bins odd = {1, 3}; bins even = {0, 2}; }
    x_ab: cross pa, pb {
      option.weight = 2;
      option.goal = 75;
      bins lo_lo = binsof(pa.lo) && binsof(pb) intersect {[0:1]};
    }
    x_bc: cross b, c;
    x_all: cross pa, b, c { ignore_bins mid = binsof(b) intersect {1, 2}; }
  endgroup
  cg g = new;
endmodule
