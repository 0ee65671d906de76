// One declaration reached by several paths: a name imported explicitly from its package and
// from a package re-exporting it, a header import repeated in the body, a local variable of
// a block and an import of a task hiding the module's choice, an empty `export *::*`, and
// a wildcard candidate left unused beside a local declaration of the same name.
package zu_rp_a;
  int x = 1;
  typedef logic [2:0] t3;
  function automatic int f(); return 4; endfunction
endpackage
package zu_rp_b;
  int x = 2;
  int y = 3;
endpackage
package zu_rp_re;
  import zu_rp_a::x, zu_rp_a::f;
  export zu_rp_a::x;
  export zu_rp_a::f;
  export *::*;
endpackage
package zu_rp_empty;
  export *::*;
endpackage
import zu_rp_b::*;
module zu_rp_m import zu_rp_a::x; ();
  import zu_rp_b::*;
  import zu_rp_a::x;
  import zu_rp_re::x;
  int z = x + y;
  initial begin
    int x;
    x = 5;
  end
  task t();
    import zu_rp_b::x;
    z = x;
  endtask
endmodule
module zu_rp_n;
  int y = 9;
  int w = y;
  import zu_rp_re::*;
  int v = f() + x;
endmodule
module zu_rp_o;
  import zu_rp_a::*;
  import zu_rp_re::*;
  t3 q = 3'(f());
  int s = x;
endmodule
