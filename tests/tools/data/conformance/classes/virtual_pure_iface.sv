// An abstract class with pure virtual methods, an interface class implemented twice and handles of each.
module cl_pure_iface;
  interface class shape_ic;
    pure virtual function real area();
  endclass
  interface class named_ic;
    pure virtual function string name();
  endclass
  virtual class base_c implements shape_ic;
    pure virtual function real area();
    virtual function string kind(); return "shape"; endfunction
  endclass
  class sq_c extends base_c implements named_ic;
    real side = 2.0;
    virtual function real area(); return side * side; endfunction
    virtual function string name(); return "sq"; endfunction
  endclass
  shape_ic s;
  named_ic n;
  sq_c q;
  real r;
  initial begin
    q = new;
    s = q;
    n = q;
    r = s.area();
    $display(n.name());
  end
endmodule
