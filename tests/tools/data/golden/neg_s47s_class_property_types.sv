// hdlx2: -m sv2017 --var-usage
// The properties of a class name their types as the declarations of a unit do: a type name
// that nothing declares is reported by the variable-usage pass.
package cp_pkg;
  typedef logic [7:0] cp_byte_t;
endpackage
typedef class cp_later;
class cp_clean #(type T = int);
  cp_pkg::cp_byte_t b;
  cp_later next;
  T value;
  typedef T pair_t[2];
  pair_t pair;
  rand bit [3:0] r;
endclass
class cp_later;
  int v;
endclass
class cp_missing;
  cp_nowhere_t x;
endclass
class cp_outer;
  class cp_inner;
    rand cp_inner_nowhere_t y;
  endclass
endclass
package cp_pkg_missing;
  class cp_in_pkg;
    cp_pkg_nowhere_t z;
  endclass
endpackage
module cp_top;
  cp_clean #(byte) c = new;
endmodule
