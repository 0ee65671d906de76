// Coverpoint bins with ranges, arrays, with clauses, wildcards, transitions and repetitions,
// ignore, illegal and default bins, crosses selected with binsof ... intersect, a sample
// function with arguments.
module w5_cov_bins(input logic clk, input logic [3:0] a, b);
  covergroup cg @(posedge clk);
    option.per_instance = 1;
    cp_a: coverpoint a {
      bins low = {[0:3]};
      bins hi[] = {[12:15]};
      bins odd = {1, 3, 5} with (item % 2 == 1);
      wildcard bins w = {4'b1??0};
      bins tr1 = (0 => 1 => 2);
      bins tr2[] = (3, 4 => 5, 6);
      bins rep = (7 [* 3]);
      bins rep2 = (8 [-> 2]);
      bins rep3 = (9 [= 2:3]);
      ignore_bins ig = {10};
      illegal_bins il = {11};
      bins others = default;
    }
    cp_b: coverpoint b iff (a != 0) { bins all[4] = {[0:15]}; }
    x_ab: cross cp_a, cp_b {
      bins c1 = binsof(cp_a.low) && binsof(cp_b) intersect {[0:7]};
      bins c2 = binsof(cp_a) intersect {1, 2} || binsof(cp_b.all);
      ignore_bins i1 = binsof(cp_a.hi);
      bins c3 = ! binsof(cp_a) intersect {0};
    }
  endgroup
  cg g = new;
  covergroup cg2 with function sample(int v);
    coverpoint v { bins b[] = {[0:3]}; }
  endgroup
  cg2 g2 = new;
endmodule
