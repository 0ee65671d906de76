// A module that instantiates itself through a generate condition, whose items name their
// own level by the unit's name (the nearest enclosing instance of it), the level above
// through the instance name, and a leaf that names the root level from $root.
module zw_i22_tree #(parameter int LEVEL = 2) (output logic [3:0] depth);
  logic [3:0] here = 4'(LEVEL);
  if (LEVEL > 0) begin : down
    zw_i22_tree #(.LEVEL(LEVEL - 1)) sub (.depth());
    assign depth = sub.here + zw_i22_tree.here;
  end else begin : leaf
    assign depth = zw_i22_tree.here + $root.zw_i22_root.t.here;
  end
endmodule
module zw_i22_root(output logic [3:0] d);
  zw_i22_tree #(.LEVEL(2)) t (.depth(d));
endmodule
