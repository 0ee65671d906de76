// A package of automatic lifetime with its own time unit, a constant, a static variable and a
// parameterised class; a second package naming specialisations of that class in a typedef,
// a base class and a function's return type, used from a module through an import.
package automatic zu_lc_a;
  timeunit 1ns;
  timeprecision 1ps;
  const int LIMIT = 3;
  class box #(type T = int);
    T v;
    function new(T x = T'(0)); v = x; endfunction
  endclass
  static int made;
  function int count(); made++; return made; endfunction
endpackage
package zu_lc_b;
  typedef zu_lc_a::box #(byte) bbox;
  class wide extends zu_lc_a::box #(longint);
    function new(); super.new(64'd7); endfunction
  endclass
  function automatic bbox make(byte b);
    bbox r = new(b);
    return r;
  endfunction
endpackage
module zu_lc_m;
  import zu_lc_b::*;
  bbox bx;
  wide w;
  int c;
  initial begin
    bx = make(8'd5);
    w = new;
    c = zu_lc_a::count() + zu_lc_a::LIMIT;
    #1.5 $display(bx.v, w.v, c);
  end
endmodule
