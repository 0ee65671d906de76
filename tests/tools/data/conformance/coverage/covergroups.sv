module cv_groups (input logic clk, input logic [3:0] a, b, input logic en);
  covergroup cg_basic @(posedge clk);
    option.per_instance = 1;
    option.name = "basic";
    option.at_least = 2;
    option.goal = 90;
    option.comment = "basic group";
    type_option.weight = 2;
    cp_a : coverpoint a {
      bins zero = {0};
      bins low[] = {[1:3]};
      bins mid[2] = {[4:7]};
      bins high = {[8:$]};
      bins trans = (0 => 1 => 2);
      bins trans2[] = (1, 2 => 3, 4);
      bins rep = (5 [* 3]);
      bins goto = (6 [-> 2]);
      bins nonconsec = (7 [= 2:3]);
      wildcard bins wb = {4'b1???};
      ignore_bins ign = {15};
      illegal_bins ill = {14};
      bins others = default;
    }
    cp_b : coverpoint b iff (en) {
      bins all[] = {[0:15]};
      option.weight = 0;
    }
    cx : cross cp_a, cp_b {
      ignore_bins ig = binsof(cp_a) intersect {0};
      bins sel = binsof(cp_a.zero) && binsof(cp_b) intersect {[0:3]};
      illegal_bins il = binsof(cp_b.all) intersect {15} || binsof(cp_a.high);
    }
    coverpoint a[0];
  endgroup
  covergroup cg_args (int lo, int hi, ref logic [3:0] sig) @(negedge clk);
    coverpoint sig { bins range = {[lo:hi]}; }
  endgroup
  covergroup cg_sample with function sample (logic [3:0] v, bit flag);
    cp_v : coverpoint v;
    cp_f : coverpoint flag;
    cross cp_v, cp_f;
  endgroup
  covergroup cg_expr;
    coverpoint a + b {
      bins sum_lo = {[0:7]};
      bins sum_with[] = {[0:15]} with (item % 2 == 0);
    }
    cp_en : coverpoint en;
  endgroup
  cg_basic g1 = new;
  logic [3:0] sa;
  cg_args g2 = new(1, 5, sa);
  cg_sample g3 = new;
  cg_expr g4;
  real pct;
  initial begin
    g4 = new;
    g3.sample(a, en);
    g4.sample();
    pct = g1.get_coverage();
    pct = g1.get_inst_coverage();
    pct = g1.cp_a.get_coverage();
    g1.start();
    g1.stop();
    g1.set_inst_name("g1");
    pct = $get_coverage();
  end
endmodule
