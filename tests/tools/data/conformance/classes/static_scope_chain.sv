package cl_pkg_reg;
  class Registry;
    static Registry inst;
    static int count;
    int values [string];
    static function Registry get();
      if (inst == null) inst = new;
      return inst;
    endfunction
    function Registry set(string k, int v);
      values[k] = v;
      count++;
      return this;
    endfunction
  endclass
endpackage
module cl_static_chain;
  import cl_pkg_reg::*;
  Registry r;
  int n;
  initial begin
    r = Registry::get();
    void'(r.set("a", 1).set("b", 2));
    n = Registry::count;
    n = cl_pkg_reg::Registry::get().values["a"];
    n = r.values.num();
  end
endmodule
