module param_overrides_sub #(parameter int W = 1, parameter string NAME = "x", parameter real R = 0.5, parameter type T = bit, parameter logic [3:0] V [2] = '{4'h1, 4'h2}) (); endmodule
module param_overrides_m;
  param_overrides_sub #(4, "y", 1.5, logic, '{4'h3, 4'h4}) u1();
  param_overrides_sub #(.W(2), .T(int)) u2();
  param_overrides_sub #(.NAME("z")) u3 [1:0] ();
  param_overrides_sub u4();
  defparam u4.W = 8;
endmodule
