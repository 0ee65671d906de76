// Forward typedefs of a parameterised class used with positional and named parameters, and
// of a plain class, in a class declared before both.
module zt_cl_forward_param_class;
  typedef class box_c;
  typedef class node_c;
  class user_c;
    box_c #(8) b8;
    box_c #(.W(4)) b4;
    node_c n;
    function void make(); b8 = new; b4 = new; n = new; endfunction
    function int w(); return b8.width() + b4.width(); endfunction
  endclass
  class box_c #(int W = 2);
    logic [W-1:0] v;
    function int width(); return W; endfunction
  endclass
  class node_c; int k; endclass
  user_c u = new;
  int n;
  initial begin u.make(); n = u.w() + u.n.k; end
endmodule
