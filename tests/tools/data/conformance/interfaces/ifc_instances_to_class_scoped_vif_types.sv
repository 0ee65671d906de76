// Interface instances given to formals typed by a class-scoped typedef of a virtual
// interface, by a package typedef of it, and by a type parameter and its typedef.
interface k45q17_if (input logic clk); logic d; endinterface
package k45q17_pkg;
  class k45q17_cfg;
    typedef virtual k45q17_if vif_t;
    vif_t v;
    static function void set(k45q17_cfg c, vif_t x); c.v = x; endfunction
  endclass
  class k45q17_holder #(type T = virtual k45q17_if);
    typedef T item_t;
    item_t it;
    function void put(item_t x); it = x; endfunction
  endclass
  typedef k45q17_cfg::vif_t k45q17_vi;
endpackage
module k45q17_top;
  import k45q17_pkg::*;
  logic clk;
  k45q17_if bus (clk);
  k45q17_cfg c = new();
  k45q17_holder h = new();
  k45q17_holder #(k45q17_vi) h2 = new();
  function automatic void take(k45q17_cfg::vif_t v); c.v = v; endfunction
  function automatic void take2(k45q17_vi v); c.v = v; endfunction
  initial begin
    k45q17_cfg::set(c, bus);
    take(bus);
    take2(bus);
    h.put(bus);
    h2.put(bus);
    c.v = bus;
  end
endmodule
