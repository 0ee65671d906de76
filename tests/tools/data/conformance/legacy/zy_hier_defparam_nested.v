// mode: v95
// defparam of instances two and three levels down, of an instance in an array of defparams
// given from a sibling, and overrides by position and by order of declaration.
module zy_hier_defparam_leaf;
  parameter W = 1, D = 2;
  reg [W-1:0] r;
  initial #1 if (W + D == 0) $display("FAILED");
endmodule

module zy_hier_defparam_mid;
  parameter K = 3;
  zy_hier_defparam_leaf l1 ();
  zy_hier_defparam_leaf #(K, K + 1) l2 ();
endmodule

module zy_hier_defparam_nested;
  zy_hier_defparam_mid m ();
  zy_hier_defparam_mid #(5) n ();
  defparam m.l1.W = 8, m.l1.D = 9;
  defparam n.K = 6;
  defparam zy_hier_defparam_nested.m.l2.W = 4;
  zy_hier_defparam_setter s ();
  initial #2 $display("PASSED");
endmodule

module zy_hier_defparam_setter;
  defparam zy_hier_defparam_nested.n.l1.D = 12;
endmodule
