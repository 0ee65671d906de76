// Randomisation reaching rand handles in arrays of a container, a size constraint on a
// dynamic array of handles made before randomisation, and rand_mode of one element's member.
class r44_rh_leaf;
  rand bit [3:0] v;
  constraint c_nz { v != 0; }
endclass
class r44_rh_tree;
  rand r44_rh_leaf leaves [];
  rand int unsigned n;
  constraint c_n { n == leaves.size(); foreach (leaves[i]) leaves[i].v >= i; }
  function new(int k);
    leaves = new[k];
    foreach (leaves[i]) leaves[i] = new();
  endfunction
endclass
module r44_rh_top;
  r44_rh_tree t = new(3);
  initial begin
    t.leaves[0].v.rand_mode(0);
    t.leaves[0].c_nz.constraint_mode(0);
    if (!t.randomize() with { leaves[2].v < 8; }) $error("randomize");
  end
endmodule
