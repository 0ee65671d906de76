// Cross bins selecting through the variables of implicit coverpoints: binsof of a variable
// with and without intersect, a with clause matched any number of times ($), and negated
// selections of a variable in a three-way cross.
module cv_cross_vars (input logic clk, input logic [1:0] a, b, input logic c);
  covergroup cg_vars @(posedge clk);
    x_ab : cross a, b {
      bins a_one = binsof(a) intersect {1};
      bins all_b = binsof(b);
      bins any_many = binsof(a) with (a > 0) matches $;
      ignore_bins same = binsof(a) with (a == b);
    }
    x_abc : cross a, b, c {
      bins c_off_a_low = !binsof(c) intersect {1} && binsof(a) intersect {[0:1]};
      illegal_bins never = binsof(a) intersect {3} && binsof(b) intersect {3} && binsof(c) intersect {1};
    }
  endgroup
  cg_vars cov = new;
endmodule
