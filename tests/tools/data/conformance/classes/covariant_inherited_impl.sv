// Covariant return types and changed default arguments in overrides, access to local and protected members of another object of the class, an interface class method implemented by an inherited virtual method, and an abstract chain.
module ze_covariant_impl;
  class base_c;
    local int secret;
    protected int shared;
    virtual function base_c clone(); base_c c = new; return c; endfunction
    virtual function int scale(int x, int k = 2); return x * k; endfunction
    function bit same(base_c o); return o.secret == secret && o.shared == shared; endfunction
    virtual function void show(); endfunction
  endclass
  class derived_c extends base_c;
    virtual function derived_c clone(); derived_c c = new; return c; endfunction
    function int scale(int x, int k = 3); return x * k + 1; endfunction
    function bit peer(derived_c o); return o.shared == shared; endfunction
  endclass
  interface class printable_if; pure virtual function void show(); endclass
  interface class named_if; pure virtual function void show(); pure virtual function string name(); endclass
  class leaf_c extends base_c implements printable_if, named_if;
    virtual function string name(); return "leaf"; endfunction
  endclass
  virtual class mid_c; pure virtual function int area(); endclass
  virtual class mid2_c extends mid_c; endclass
  class sq_c extends mid2_c; virtual function int area(); return 4; endfunction endclass
  derived_c d = new;
  base_c b;
  leaf_c l = new;
  printable_if p;
  sq_c s = new;
  initial begin
    b = d.clone();
    p = l;
    p.show();
    if (d.scale(2) + s.area() > 0) void'(d.scale(1));
  end
endmodule
