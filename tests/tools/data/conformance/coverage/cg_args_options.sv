// A covergroup with arguments, options and type options, an iff guard, a sample method with arguments and the query methods.
module cv_args_options;
  covergroup cg (ref int x, input int lim) with function sample(int y);
    option.per_instance = 1;
    option.goal = 90;
    option.name = "cg_x";
    type_option.weight = 2;
    cx: coverpoint x iff (x < lim) { option.at_least = 2; }
    cy: coverpoint y;
  endgroup
  int val;
  cg g = new(val, 10);
  real r;
  initial begin
    g.sample(3);
    r = g.get_coverage() + g.get_inst_coverage() + g.cx.get_coverage();
    g.stop();
    g.start();
    g.set_inst_name("inst0");
  end
endmodule
