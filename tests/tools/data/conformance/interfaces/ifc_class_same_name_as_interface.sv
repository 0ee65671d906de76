// An interface class named as an interface: the interface is instantiated and named by
// virtual interfaces, the class (imported, and through its package) types handles.
interface k45same (input logic clk);
  logic [3:0] d;
endinterface
package k45same_pkg;
  interface class k45same;
    pure virtual function int get();
  endclass
  class k45same_impl implements k45same;
    virtual function int get(); return 1; endfunction
  endclass
endpackage
module k45same_top;
  import k45same_pkg::*;
  logic clk;
  k45same bus (clk);
  virtual k45same vbus;
  k45same h;
  k45same_impl impl = new();
  initial begin
    vbus = bus;
    h = impl;
    vbus.d = 4'(h.get());
  end
endmodule
class k45same_user;
  k45same_pkg::k45same h;
  virtual k45same vif;
  function void f(); vif.d = 4'(h.get()); endfunction
endclass
