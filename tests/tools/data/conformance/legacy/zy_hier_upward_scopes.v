// Upward hierarchical names: a child reading its parent's nets and variables through the
// parent's module name, through the parent's instance name, and a named block of the parent;
// a grandchild reaching two levels up; and a child calling a task of its parent's scope.
module zy_hus_grandchild;
  wire seen = zy_hus_parent.level;
  initial #2 if (zy_hus_parent.blk.count !== 3) $display("FAILED grandchild");
endmodule

module zy_hus_child;
  zy_hus_grandchild g ();
  wire from_module_name = zy_hus_parent.level;
  reg copied;
  initial begin
    #1 copied = p.level;
    zy_hus_parent.bump;
  end
endmodule

module zy_hus_parent;
  reg level;
  zy_hus_child c ();
  task bump;
    blk.count = blk.count + 1;
  endtask
  initial begin : blk
    integer count;
    count = 2;
    level = 1'b1;
  end
endmodule

module zy_hier_upward_scopes;
  zy_hus_parent p ();
  initial #3 if (p.blk.count !== 3 || p.c.copied !== 1'b1) $display("FAILED");
  initial #4 $display("PASSED");
endmodule
