// Cross bin selections grouped with parentheses, negated bins of named coverpoint bins, and || over three coverpoints.
module ze_cross_group (input logic clk, input logic [1:0] a, b, c);
  covergroup cg @(posedge clk);
    pa: coverpoint a { bins x = {0}; bins y = {1}; bins z = {[2:3]}; }
    pb: coverpoint b { bins p = {0, 1}; bins q = {2, 3}; }
    pc: coverpoint c;
    abc: cross pa, pb, pc {
      bins xy_p = (binsof(pa.x) || binsof(pa.y)) && binsof(pb.p);
      bins not_z = !binsof(pa.z) && binsof(pc) intersect {0};
      ignore_bins any_top = binsof(pa.z) || binsof(pb.q) || binsof(pc) intersect {3};
    }
  endgroup
  cg g = new;
endmodule
