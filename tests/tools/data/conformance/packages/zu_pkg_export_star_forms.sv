// Export declarations: `export *::*` passing on every imported name that is used, `export
// p::*` of a wildcard import, and `export p::name` of an explicit one; a user of the last
// package in the chain sees the names through it without importing the first packages.
package zu_ex_base;
  typedef int unsigned count_t;
  localparam count_t LIMIT = 9;
  function automatic count_t clamp(count_t v);
    return v > LIMIT ? LIMIT : v;
  endfunction
endpackage

package zu_ex_side;
  typedef bit [3:0] nib_t;
endpackage

package zu_ex_all;
  import zu_ex_base::*;
  import zu_ex_side::nib_t;
  export *::*;
  count_t default_count = LIMIT;
  nib_t default_nib = 4'h3;
endpackage

package zu_ex_named;
  import zu_ex_base::clamp;
  export zu_ex_base::clamp;
  import zu_ex_side::*;
  export zu_ex_side::*;
  nib_t mine;
endpackage

module zu_ex_user;
  import zu_ex_all::*;
  import zu_ex_named::clamp;
  count_t c = default_count;
  nib_t n = default_nib;
  initial c = clamp(c + 5);
  int k = zu_ex_named::clamp(3);
endmodule
