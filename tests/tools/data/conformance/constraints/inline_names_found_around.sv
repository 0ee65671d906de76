// Names of inline constraints without an identifier list found in every place they may come
// from: members of the object's class and of its bases, a base given by a type parameter, the
// calling scope's variables, parameters, genvars and loop variables, a package, the
// compilation unit, an interface instance, a dotted name upwards, members of a member object
// and, inside a class, the class's own members.
int icn_unit_lim = 9;
package icn_pkg;
  int lim = 7;
  class icn_item;
    rand int a;
    rand bit [3:0] q [4];
  endclass
endpackage
interface icn_bus;
  int lim;
endinterface
class icn_base;
  rand int a;
endclass
class icn_derived #(type T = icn_base) extends T;
  rand int d;
  function bit retry();
    return randomize() with { a > 1; d < a; };
  endfunction
endclass
class icn_holder;
  rand icn_pkg::icn_item it;
  int cap;
  function new();
    it = new;
  endfunction
  function bit again();
    return it.randomize() with { a < cap; };
  endfunction
endclass
module icn_leaf;
  import icn_pkg::*;
  icn_item item;
  initial begin
    item = new;
    void'(item.randomize() with { a < icn_top.bound; });
  end
endmodule
module icn_top #(parameter int P = 5);
  import icn_pkg::*;
  localparam int L = 2;
  int bound = 10;
  int a;
  icn_bus bus ();
  icn_item item;
  icn_derived #(icn_base) obj;
  icn_holder holder;
  icn_leaf leaf ();
  for (genvar g = 0; g < 2; g++) begin : gen
    int v;
    initial void'(std::randomize(v) with { v < g + P; });
  end
  initial begin
    item = new;
    obj = new;
    holder = new;
    void'(item.randomize() with { a < bound; a > L; a < P; a != lim; a < icn_pkg::lim; });
    void'(item.randomize() with { a < icn_unit_lim; a < $unit::icn_unit_lim; a < bus.lim; });
    void'(item.randomize() with { a > local::a; foreach (q[i]) q[i] < i; q.sum() < 30; });
    void'(obj.randomize() with { a > d; d < bound; });
    void'(holder.randomize() with { cap < 4; it.a < cap; });
    for (int i = 0; i < 3; i++) void'(std::randomize(a) with { a < i + bound; });
    item.randomize with { soft a < bound; a dist { 1 := 1, 2 := 2 }; };
    void'(obj.retry());
    void'(holder.again());
  end
endmodule
