// Parameter overrides: defparam through instance paths of two levels, into an instance array
// element, and from a sibling module naming the top; ordered overrides of several values and
// a named override with an expression.
module mw_dr_leaf (o);
  parameter A = 1, B = 2;
  output [7:0] o;
  assign o = A + B;
endmodule

module mw_dr_mid (o);
  parameter S = 0;
  output [7:0] o;
  mw_dr_leaf #(S + 1, 3) l1 (o);
endmodule

module mw_defparam_root_paths (o1, o2, o3);
  output [7:0] o1, o2;
  output [15:0] o3;
  mw_dr_mid m1 (o1);
  mw_dr_mid #(.S(4 * 2)) m2 (o2);
  mw_dr_leaf arr [1:0] (o3);
  defparam m1.l1.A = 5;
  defparam m1.l1.B = 6, m2.S = 1;
  defparam arr[1].A = 9;
endmodule

module mw_dr_tweak;
  defparam mw_defparam_root_paths.m2.l1.B = 7;
endmodule
