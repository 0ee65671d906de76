// Typedefs through scopes: a type from a package, from a class specialisation, from an
// interface port and through a type parameter, typedefs of typedefs with added dimensions,
// and a parameterised class's type member used by a module.
package ty_sc_pkg;
  typedef logic [7:0] byte_t;
  class box #(parameter int N = 2, parameter type T = int);
    typedef T arr_t [N];
    arr_t items;
  endclass
endpackage
module ty_scoped_types #(parameter type ELEM = ty_sc_pkg::byte_t) ();
  typedef ty_sc_pkg::byte_t two_t [2];
  typedef two_t four_t [2];
  typedef ELEM elem_pair_t [1:0];
  typedef ty_sc_pkg::box #(3, ELEM)::arr_t box3_t;
  four_t f;
  elem_pair_t p;
  box3_t b3;
  ty_sc_pkg::box #(4) bx;
  initial begin
    f[1][0] = 8'h5;
    p[0] = f[1][0];
    b3[2] = p[0];
    bx = new;
    bx.items[3] = 1;
  end
endmodule
