// hdlx2: -m v2001
// A defparam whose target is found by name must name a parameter; paths through instances
// are left to elaboration.
module s36_defparam_leaf; parameter P = 1; wire w; endmodule
module s36_defparam_clean;
  parameter Q = 1;
  s36_defparam_leaf u();
  defparam u.P = 2;
  defparam Q = 3;
  generate if (1) begin : g s36_defparam_leaf x(); end endgenerate
  defparam g.x.P = 4;
endmodule
module neg_s36_defparam_targets;
  wire w;
  reg r;
  integer i;
  defparam w = 2;
  defparam r = 1;
  defparam i = 0;
endmodule
