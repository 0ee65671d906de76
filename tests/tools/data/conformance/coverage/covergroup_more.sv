module cv_more (input logic clk, input logic [3:0] a, b, input logic en);
  covergroup cg_bins @(posedge clk);
    option.per_instance = 1;
    option.comment = "bins";
    cp_a: coverpoint a {
      bins low = {[0:3]};
      bins mid[] = {[4:7]};
      bins high[2] = {[8:15]};
      ignore_bins skip = {5};
      illegal_bins bad = {14};
      bins others = default;
    }
    cp_b: coverpoint b iff (en) {
      bins tr = (0 => 1), (1 => 2 => 3);
      bins rep = (4 [*2]);
      bins goto = (5 [-> 2]);
      wildcard bins w = {4'b1??0};
    }
    x_ab: cross cp_a, cp_b {
      ignore_bins ig = binsof(cp_a.low) && binsof(cp_b) intersect {0};
    }
  endgroup
  covergroup cg_args (int lo, int hi) with function sample (logic [3:0] v);
    coverpoint v { bins in_range = {[lo:hi]}; }
  endgroup
  covergroup cg_plain;
    type_option.weight = 2;
    coverpoint a;
    coverpoint b { option.auto_bin_max = 4; }
  endgroup
  cg_bins c1 = new;
  cg_args c2 = new(2, 9);
  cg_plain c3;
  initial begin
    c3 = new();
    c2.sample(4'd3);
    c3.sample();
    $display("%f %f", c1.get_coverage(), c3.get_inst_coverage());
    c1.stop();
    c1.start();
  end
endmodule
