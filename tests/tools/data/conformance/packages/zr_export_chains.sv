// Export chains: a package re-exports one name, every name it imports from another (export
// p::*) and all it imports (export *::*), a wildcard candidate only once the package refers to
// it (zr_ex_all never refers to inc: the call of zr_ex_user stays unresolved); two routes, one item.
package zr_ex_base;
  typedef logic [7:0] byte_t;
  localparam int LIMIT = 12;
  function automatic int inc(int v); return v + 1; endfunction
endpackage

package zr_ex_one;
  import zr_ex_base::byte_t;
  export zr_ex_base::byte_t;
endpackage

package zr_ex_mid;
  import zr_ex_base::*;
  export zr_ex_base::*;
  localparam int TWICE = 2 * LIMIT;
  function automatic int step(int v); return inc(v) + TWICE; endfunction
endpackage

package zr_ex_all;
  import zr_ex_mid::*;
  import zr_ex_one::*;
  export *::*;
  localparam byte_t START = byte_t'(LIMIT);
  localparam int S = step(0);
endpackage

module zr_ex_user;
  import zr_ex_all::*;
  import zr_ex_one::*;
  byte_t b = START;
  int n = S + zr_ex_all::LIMIT;
  int m = inc(n);
  zr_ex_one::byte_t c = b;
endmodule
