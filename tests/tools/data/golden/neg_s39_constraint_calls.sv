// A function called from a constraint, in a class or inline, is automatic and takes its
// arguments as input or const ref. Class methods are automatic, so are functions declared
// so in a package; imported functions keep no state.
package s39_constraint_pkg;
  function automatic int limit(int a); return a + 4; endfunction
  function int counted(int a); return a; endfunction
endpackage
import "DPI-C" function int s39_c_limit(int a);
class s39_constraint_clean;
  rand int x, y;
  function int next(int a); return a + 1; endfunction
  static function int half(int a); return a / 2; endfunction
  function int peek(const ref int v); return v; endfunction
  constraint c { x < next(y); y < half(100); x > s39_constraint_pkg::limit(y); x < peek(y); y < s39_c_limit(9); }
endclass
module s39_constraint_calls_clean;
  s39_constraint_clean obj = new;
  int bound;
  initial void'(obj.randomize() with { x < s39_constraint_pkg::limit(bound); });
endmodule
class neg_s39_constraint_calls;
  rand int x, y;
  function int give(output int o); o = 1; return 1; endfunction
  function int share(ref int o); return o; endfunction
  constraint c1 { x > s39_constraint_pkg::counted(y); }
  constraint c2 { x > give(y); }
  constraint c3 { x > share(y); }
endclass
module neg_s39_constraint_inline;
  neg_s39_constraint_calls obj = new;
  int bound;
  initial void'(obj.randomize() with { x < s39_constraint_pkg::counted(bound); });
endmodule
