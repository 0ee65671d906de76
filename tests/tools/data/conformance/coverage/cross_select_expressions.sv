// Cross bins from select expressions: binsof of a coverpoint and of a bin, intersect with
// values and ranges, negation, && and ||, parentheses, with clauses and matches counts.
module cv_cross_selects (input logic clk, input logic [2:0] a, b, input logic c);
  covergroup cg_x @(posedge clk);
    cp_a : coverpoint a { bins lo = {[0:3]}; bins hi = {[4:7]}; }
    cp_b : coverpoint b;
    cp_c : coverpoint c;
    ab : cross cp_a, cp_b {
      bins lo_any = binsof(cp_a.lo);
      bins b_small = binsof(cp_b) intersect {0, [1:2]};
      bins not_big = !binsof(cp_b) intersect {[5:7]};
      bins both = binsof(cp_a.hi) && binsof(cp_b) intersect {7};
      bins either = binsof(cp_a.lo) || (binsof(cp_b) intersect {0});
      bins sum_eq = binsof(cp_a) with (cp_a + cp_b == 7);
      bins many = (binsof(cp_a.hi) with (cp_b > 2)) matches 2;
      ignore_bins i1 = binsof(cp_b) intersect {3};
      illegal_bins x1 = binsof(cp_a.lo) && binsof(cp_b) intersect {6};
    }
    abc : cross cp_a, cp_b, cp_c {
      option.weight = 2;
      bins c_on = binsof(cp_c) intersect {1};
    }
  endgroup
  cg_x cov = new;
endmodule
