// Class properties typed by every kind of declared name: a class forward-declared in the
// class itself, a type of the enclosing module, a type parameter of an outer class in a
// nested class, a typedef of a base class, a virtual interface declared further down the
// file, an interface class, and a type imported into the enclosing package.
package zw_x1_types;
  typedef logic [5:0] six_t;
endpackage
package zw_x1_pkg;
  import zw_x1_types::*;
  interface class zw_x1_show;
    pure virtual function string show();
  endclass
  class zw_x1_base;
    typedef int count_t;
  endclass
  class zw_x1_list #(type E = byte) extends zw_x1_base;
    typedef class node;
    node head;
    count_t n;
    six_t tag;
    zw_x1_show viewer;
    virtual zw_x1_bus vif;
    class node;
      E item;
      node next;
    endclass
  endclass
endpackage
interface zw_x1_bus;
  logic v;
endinterface
module zw_x1_top;
  typedef struct packed { logic a, b; } ab_t;
  class local_c;
    ab_t pair;
    zw_x1_pkg::zw_x1_list #(ab_t) l;
  endclass
  local_c c = new;
endmodule
