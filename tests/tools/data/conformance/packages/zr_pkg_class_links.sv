// Classes across packages: a forward typedef completed later in the package, a parameterised
// base class of one package extended in another, a local class extending a package class
// with super calls, enums and static arrays reached through package and class scopes, and an
// extern method defined in its package.
package zr_pc_base;
  typedef class node;
  class list;
    node head;
  endclass
  class node;
    int v;
    node next;
  endclass
  class holder #(type T = int);
    T v;
    typedef enum { PC_X, PC_Y } k_t;
    static int cnt [3];
    extern function T get();
    static function holder #(T) make(); make = new; endfunction
  endclass
  function holder::T holder::get(); return v; endfunction
endpackage

package zr_pc_ext;
  import zr_pc_base::*;
  class byte_holder extends holder #(byte);
    function void set(byte b); v = b; endfunction
  endclass
endpackage

module zr_pc_user;
  import zr_pc_base::*;
  class loc extends zr_pc_ext::byte_holder;
    function byte get2(); return super.get() + this.get(); endfunction
  endclass
  list l = new;
  loc h = new;
  zr_pc_base::holder #()::k_t k = zr_pc_base::holder #()::PC_Y;
  holder #(int) hi = holder #(int)::make();
  initial begin
    l.head = new;
    l.head.next = null;
    h.set(8'h3);
    zr_pc_base::holder #(shortint)::cnt[2] = h.get2();
    $display("%0d %s %0d", h.v, k.name(), hi.get());
  end
endmodule
