// Covergroup and coverpoint methods (sample, get_coverage with and without arguments,
// get_inst_coverage, set_inst_name, start, stop) and instance and type options set at
// declaration and through the instance.
module cv_methods_options (input logic clk);
  logic [3:0] v;
  covergroup cg_m;
    option.per_instance = 1;
    option.name = "cg_m";
    option.comment = "methods";
    option.at_least = 2;
    option.auto_bin_max = 8;
    option.cross_num_print_missing = 4;
    option.detect_overlap = 1;
    option.goal = 90;
    option.get_inst_coverage = 1;
    type_option.weight = 3;
    type_option.goal = 95;
    type_option.comment = "type";
    type_option.strobe = 0;
    type_option.merge_instances = 1;
    type_option.distribute_first = 1;
    cp : coverpoint v { option.weight = 2; type_option.goal = 50; }
  endgroup
  cg_m inst = new;
  int covered, total;
  real r;
  initial begin
    inst.set_inst_name("first");
    inst.option.comment = "changed";
    cg_m::type_option.goal = 80;
    inst.start();
    repeat (4) @(posedge clk) inst.sample();
    inst.stop();
    r = inst.get_coverage() + inst.get_inst_coverage() + cg_m::get_coverage();
    r = inst.get_coverage(covered, total) + inst.cp.get_coverage() + inst.cp.get_inst_coverage(covered, total);
  end
endmodule
