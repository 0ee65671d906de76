// Constraint guards testing handles against null and array sizes before reaching through them, and implications on enum members.
module ze_cons_guards;
  typedef enum { SMALL, LARGE } sz_e;
  class leaf_c;
    rand int v;
  endclass
  class tree_c;
    rand leaf_c left, right;
    rand sz_e size;
    rand int weights [];
    constraint guard_left { left != null -> left.v > 0; }
    constraint guard_right { (right != null && size == LARGE) -> right.v > 100; }
    constraint sized { weights.size() > 0 -> weights[0] == 1; weights.size() < 4; }
    constraint pairs { foreach (weights[i]) if (i < weights.size() - 1) weights[i] <= weights[i+1]; }
  endclass
  tree_c t = new;
  initial begin
    t.left = new;
    void'(t.randomize());
  end
endmodule
