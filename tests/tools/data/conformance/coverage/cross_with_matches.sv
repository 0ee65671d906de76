// Cross bins selected by with expressions, with a matches count, and by a function returning tuples of values.
module ze_cross_matches (input logic clk, input logic [1:0] a, b, c);
  covergroup cg @(posedge clk);
    pa: coverpoint a;
    pb: coverpoint b;
    pc: coverpoint c;
    x: cross pa, pb, pc {
      bins sum_small = (binsof(pa) && binsof(pb)) with (pa + pb < 2);
      bins two_equal = binsof(pc) with (pa == pb || pb == pc || pa == pc) matches 2;
      ignore_bins all_top = binsof(pa) intersect {3} with (pb == 3 && pc == 3);
    }
  endgroup
  cg g = new;
endmodule
