// An interface class with a parameter default used by a virtual class that implements it
// partly and leaves the rest to a subclass.
module zv_partial_impl;
  interface class visitor #(type R = int);
    pure virtual function R visit_int(int v);
    pure virtual function R visit_str(string s);
  endclass

  virtual class base_visitor #(type R = int) implements visitor #(R);
    virtual function R visit_int(int v);
      return R'(v);
    endfunction
    pure virtual function R visit_str(string s);
  endclass

  class len_visitor extends base_visitor;
    virtual function int visit_str(string s);
      return s.len();
    endfunction
  endclass

  visitor v;
  initial begin
    len_visitor l = new();
    v = l;
    $display("%0d %0d", v.visit_int(4), v.visit_str("abc"));
  end
endmodule
