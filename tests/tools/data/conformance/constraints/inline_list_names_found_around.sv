// Names of inline constraints with an identifier list: the listed names are members of the
// object's class, of its base or of a base given by a type parameter; unlisted names come
// from the caller (a variable, a parameter, a package, the compilation unit, a loop variable),
// through local:: or a member object; inside a class the list names the class's own members.
int ilf_unit_lim = 9;
package ilf_pkg;
  int lim = 7;
endpackage
class ilf_base;
  rand int a, b;
endclass
class ilf_derived #(type T = ilf_base) extends T;
  rand int d;
  function bit retry(int b);
    return randomize() with (a, d) { a > b; d < a; local::b < d; };
  endfunction
endclass
class ilf_holder;
  rand ilf_base it;
  int cap;
  function new();
    it = new;
  endfunction
  function bit again();
    return it.randomize() with (a) { a < cap; };
  endfunction
endclass
module ilf_top #(parameter int P = 5);
  import ilf_pkg::*;
  int b = 3;
  ilf_derived #(ilf_base) der;
  ilf_holder hold;
  initial begin
    der = new;
    hold = new;
    void'(der.randomize() with (a, b, d) { a < P; b < lim; d < ilf_unit_lim; });
    void'(der.randomize() with (d) { d > b; d < ilf_pkg::lim + local::b; });
    for (int i = 0; i < 2; i++)
      void'(der.randomize() with (a) { a != i; a < hold.cap + b; });
    void'(hold.it.randomize() with (b) { b == hold.cap; });
    void'(der.retry(1));
    void'(hold.again());
  end
endmodule
