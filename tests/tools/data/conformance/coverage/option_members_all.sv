// Instance and type options of a covergroup, a coverpoint and a cross, set in the declarations and from outside.
module ze_cov_options (input logic clk, input logic [2:0] a, b);
  covergroup cg @(posedge clk);
    option.name = "opts";
    option.weight = 3;
    option.goal = 95;
    option.comment = "every option";
    option.at_least = 2;
    option.auto_bin_max = 16;
    option.cross_num_print_missing = 4;
    option.detect_overlap = 1;
    option.per_instance = 1;
    option.get_inst_coverage = 1;
    type_option.weight = 2;
    type_option.goal = 90;
    type_option.comment = "type";
    type_option.strobe = 0;
    type_option.merge_instances = 1;
    type_option.distribute_first = 1;
    pa: coverpoint a { option.weight = 2; type_option.weight = 4; option.goal = 80; }
    pb: coverpoint b { option.auto_bin_max = 4; type_option.comment = "pb"; }
    x: cross pa, pb { option.cross_auto_bin_max = 10; type_option.goal = 50; }
  endgroup
  cg g = new;
  initial begin
    g.option.at_least = 3;
    g.pa.option.weight = 1;
    cg::type_option.goal = 99;
    g.x.option.comment = "later";
  end
endmodule
