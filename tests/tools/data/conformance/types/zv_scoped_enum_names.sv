// Enum names reached through a package and a class scope, in assignments, comparisons with a
// static class member and case items, and an enum declared inside a function.
package zv_sen_pkg;
  typedef enum {P0, P1, P2} pe_t;
endpackage
module zv_sen_top;
  class C;
    typedef enum {CA, CB} ce_t;
    static ce_t last = CB;
  endclass
  zv_sen_pkg::pe_t pe;
  C::ce_t ce;
  function automatic int code(int v);
    typedef enum {LO, HI} lvl_t;
    lvl_t l = v > 0 ? HI : LO;
    return l;
  endfunction
  initial begin
    pe = zv_sen_pkg::P2;
    ce = C::CA;
    if (ce == C::last) pe = zv_sen_pkg::P0;
    case (pe)
      zv_sen_pkg::P0: ce = C::CB;
      zv_sen_pkg::P1, zv_sen_pkg::P2: ce = C::CA;
    endcase
    $display("%s %s %0d %s", pe.name(), ce.name(), code(3), $typename(ce));
  end
endmodule
