// Solve-before naming members of a rand object handle and of this, constraints between an
// object's fields and its child's, and a guard against a null child.
module cn_smh_top;
  class cn_smh_child;
    rand bit [3:0] x, y;
  endclass
  class cn_smh_parent;
    rand cn_smh_child c;
    rand bit [3:0] lim;
    rand bit mode;
    constraint c_order { solve mode before c.x, lim; solve this.lim before c.y; solve this.c.x before c.y; }
    constraint c_link { c != null -> { c.x <= lim; mode -> c.y == c.x; } }
    function new(); c = new; endfunction
  endclass
  cn_smh_parent p = new;
  initial if (!p.randomize() with { lim > 2; c.x != 0; }) $error("randomize");
endmodule
