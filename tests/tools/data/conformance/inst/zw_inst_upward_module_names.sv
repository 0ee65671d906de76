// Upward references by module name: a child names an item of whichever instance of the
// parent type holds it, and a grandchild names both its ancestors the same way.
module zw_i1_leaf(output logic y);
  assign y = zw_i1_mid.sel & zw_i1_top.enable;
  initial $display("%0d", zw_i1_top.count);
endmodule
module zw_i1_mid(output logic y);
  logic sel = 1'b1;
  zw_i1_leaf leaf (.y(y));
endmodule
module zw_i1_top(output logic y1, y2);
  logic enable = 1'b1;
  int count = 3;
  zw_i1_mid m1 (.y(y1));
  zw_i1_mid m2 (.y(y2));
endmodule
