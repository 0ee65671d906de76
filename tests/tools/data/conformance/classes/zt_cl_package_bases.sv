// Classes of a package extended and implemented from a module by package-scoped names: an
// implicit constructor between (its base given arguments by the extends clause) called by
// super.new() and C::new(), and an interface class named through a package typedef.
package zt_pkc_pkg;
  interface class named_ic; pure virtual function string name(); endclass
  class base_c;
    int id;
    function new(int i = 1); id = i; endfunction
  endclass
  class mid_c extends base_c(7);
  endclass
  typedef named_ic named_t;
endpackage
module zt_pkc_top;
  class leaf_c extends zt_pkc_pkg::mid_c implements zt_pkc_pkg::named_ic;
    function new(); super.new(); endfunction
    virtual function string name(); return "leaf"; endfunction
  endclass
  class other_c extends zt_pkc_pkg::base_c implements zt_pkc_pkg::named_t;
    function new(); super.new(3); endfunction
    virtual function string name(); return "other"; endfunction
  endclass
  zt_pkc_pkg::base_c b;
  zt_pkc_pkg::named_ic n;
  leaf_c l = new;
  initial begin
    b = zt_pkc_pkg::mid_c::new();
    b = zt_pkc_pkg::base_c::new(5);
    n = l;
    $display("%s %0d", n.name(), b.id);
  end
endmodule
