// A covergroup with a reference and an input formal, every option and type_option, bins of
// every kind (ranges open to $, with and iff filters, formals, wildcard, ignore, illegal and
// default), transitions with each repetition, a cross with binsof selections and a function
// returning its bins, a sample with arguments and the coverage methods and system functions.
module cov_ak_top (input logic clk, rst, input logic [3:0] a, b, input logic [1:0] m);
  typedef enum {RD, WR, NOP} op_e;
  op_e op;
  int unsigned len;
  real lat;
  covergroup cg_full (ref int unsigned lim, input string nm) @(posedge clk iff !rst);
    option.name = nm;
    option.per_instance = 1;
    option.goal = 90;
    option.at_least = 2;
    option.auto_bin_max = 16;
    option.cross_num_print_missing = 5;
    option.detect_overlap = 1;
    option.weight = 3;
    option.comment = "full";
    type_option.weight = 2;
    type_option.goal = 95;
    type_option.comment = "type";
    type_option.strobe = 0;
    type_option.merge_instances = 1;
    type_option.distribute_first = 1;
    cp_a : coverpoint a {
      option.at_least = 1;
      bins zero = {0};
      bins lows[2] = {[1:4]};
      bins his[] = {[12:$]};
      bins sparse = {5, 7, [9:10]} iff (b != 0);
      bins odd[] = {[0:15]} with (item % 2 == 1);
      bins lim_b = {[0:lim]};
      wildcard bins wc = {4'b1?0?};
      ignore_bins ign = {11};
      illegal_bins ill = {8} iff (rst);
      bins rest = default;
    }
    cp_b : coverpoint b iff (a != 0) {
      bins t1 = (0 => 1 => 2);
      bins t2[] = (3, 4 => 5, 6);
      bins t3 = (7 [*2:3] => 8);
      bins t4 = (9 [-> 2] => 10);
      bins t5 = (11 [= 2] => 12);
      bins ts = default sequence;
      illegal_bins bad_t = (15 => 15 => 15);
      ignore_bins ign_t = (14 => 13);
    }
    cp_op : coverpoint op;
    cp_len : coverpoint len { bins lens[4] = {[0:99]}; option.auto_bin_max = 4; }
    cp_expr : coverpoint a + b { bins sums[] = {[0:30]}; }
    cp_typed : coverpoint m;
    x_ab : cross cp_a, cp_b {
      bins lo_lo = binsof(cp_a.zero) && binsof(cp_b.t1);
      bins sel = binsof(cp_a) intersect {[1:3]} || !binsof(cp_b.t2);
      ignore_bins ig = binsof(cp_a.his) with (cp_a > 14);
      illegal_bins il = binsof(cp_b) intersect {15};
      option.weight = 0;
    }
    x_op : cross cp_op, cp_typed, a {
      bins w_only = binsof(cp_op) intersect {WR};
      function CrossQueueType x_op_pick();
        x_op_pick.push_back('{WR, 1, 0});
      endfunction
      bins fn = x_op_pick();
    }
  endgroup
  covergroup cg_sample with function sample(int v, bit valid);
    coverpoint v iff (valid) { bins few[] = {[0:3]}; }
  endgroup
  int unsigned limit = 6;
  cg_full c1 = new(limit, "c1");
  cg_sample c2 = new;
  real cov;
  initial begin
    c2.sample(2, 1'b1);
    cov = c1.get_coverage();
    cov = c1.get_inst_coverage();
    cov = cg_full::get_coverage();
    cov = c1.cp_a.get_coverage();
    cov = c1.x_ab.get_inst_coverage();
    c1.set_inst_name("inst1");
    c1.stop();
    c1.start();
    c1.cp_a.stop();
    c1.option.weight = 1;
    c1.cp_a.option.weight = 2;
    cg_full::type_option.weight = 4;
    $set_coverage_db_name("db");
    $load_coverage_db("db");
    cov = $get_coverage();
    void'($coverage_control(0, 23, 11, cov_ak_top));
  end
endmodule
