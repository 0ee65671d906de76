// Instance and type options of a covergroup: per_instance, goal, weight, at_least, comment
// and name for each instance; type_option weight and goal for the type; the same options on a
// coverpoint and a cross; and options other than per_instance set after construction.
module c46_cg_opts (input logic clk, input logic [3:0] a, input logic [1:0] b);
  covergroup cg_opts (string inst) @(posedge clk);
    option.per_instance = 1;
    option.name = inst;
    option.goal = 90;
    option.weight = 2;
    option.at_least = 2;
    option.comment = "operand coverage";
    type_option.weight = 3;
    type_option.goal = 80;
    type_option.comment = "all instances";
    cp_a: coverpoint a {
      option.weight = 5;
      option.auto_bin_max = 8;
      type_option.weight = 2;
    }
    cp_b: coverpoint b { option.at_least = 4; }
    x_ab: cross cp_a, cp_b { option.weight = 0; type_option.goal = 50; }
  endgroup

  cg_opts g1 = new("first");
  cg_opts g2 = new("second");
  initial begin
    g2.option.comment = "second operand set";
    g1.cp_a.option.weight = 1;
    cg_opts::type_option.goal = 75;
    $display("%0.2f", g1.get_inst_coverage());
  end
endmodule
