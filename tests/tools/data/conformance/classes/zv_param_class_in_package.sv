// A parameterised class of a package specialised from a module, with its static members
// and typedefs reached through the package scope.
package zv_pkg_store;
  class slot #(type T = int, T INIT = T'(0));
    T v = INIT;
    static int live;
    typedef slot #(T, INIT) self_t;
    function new();
      live++;
    endfunction
    function self_t copy();
      copy = new this;
    endfunction
  endclass
endpackage

module zv_pkg_user;
  import zv_pkg_store::*;
  zv_pkg_store::slot #(byte, 8'd7) a = new();
  slot #(byte, 8'd7)::self_t b;
  initial begin
    b = a.copy();
    $display("%0d %0d %0d", b.v, zv_pkg_store::slot#(byte, 8'd7)::live, slot#()::live);
  end
endmodule
