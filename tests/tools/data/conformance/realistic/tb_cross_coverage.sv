// Coverage of an operand pair with the 2012 cross forms: covergroup formals used in bins,
// fixed and automatic bin arrays filtered by with, bins from a queue, transition ranges and
// repetition, a default sequence bin, cross bins from a function returning a queue of tuples,
// with-filtered and binsof-selected cross bins, and the instance and type options.
module tx_cov_top (input logic clk, input logic [3:0] a, b, input logic [1:0] m);
  typedef enum {LOW, MID, HIGH} lvl_e;
  lvl_e lvl;
  int vals[$] = '{1, 3, 5};
  covergroup cg (int maxv) @(posedge clk);
    option.name = "cg";
    option.cross_num_print_missing = 4;
    option.detect_overlap = 1;
    type_option.merge_instances = 1;
    type_option.strobe = 0;
    cpa : coverpoint a {
      bins fixed[4] = {[0:15]};
      bins odd[] = {[0:15]} with (item % 2 == 1);
      bins lst = vals;
      bins upto = {[0:maxv]};
      bins seq3 = (0 => 1 => 2), (3 => 4);
      bins rng_t = ([0:3] => [4:7]);
      bins rep = (5 [* 2:3]);
      bins dflt_seq = default sequence;
    }
    cpb : coverpoint b iff (m != 0) {
      bins b_lo = {[0:7]};
      bins b_hi = {[8:15]};
      option.at_least = 3;
    }
    cpl : coverpoint lvl {
      ignore_bins no_mid = {MID};
    }
    cpx : coverpoint a + b {
      bins sum_hi = {[16:30]};
    }
    cpm : coverpoint m { type_option.weight = 2; }
    axb : cross cpa, cpb {
      function CrossQueueType pick();
        for (int i = 0; i < 4; i++) pick.push_back('{i, 0});
      endfunction
      bins sel = pick();
      bins w = binsof(cpa.fixed) with (cpa % 4 == 0);
      bins both = binsof(cpa) intersect {[0:3]} && binsof(cpb.b_lo);
      bins either = binsof(cpa) intersect {15} || binsof(cpb.b_hi);
      ignore_bins ig = axb with (cpa > 12 && cpb < 2);
      illegal_bins il = binsof(cpa.lst) && !binsof(cpb.b_lo);
    }
    lxm : cross cpl, cpm;
  endgroup
  cg c1 = new(10);
  cg c2;
  real cov;
  initial begin
    c2 = new(5);
    c2.set_inst_name("second");
    cov = c1.get_coverage() + cg::get_coverage() + c1.cpa.get_coverage();
    c1.sample();
    c1.stop();
    c1.start();
  end
endmodule
