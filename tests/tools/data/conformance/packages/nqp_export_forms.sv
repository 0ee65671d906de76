// Exports that pass on imported names: one name, every name of one package, and every
// imported name, so that a user of the last package in the chain sees the first's items (a
// wildcard export passes on only the names its package refers to).
package nqp_ex_base;
  typedef int unsigned count_t;
  localparam count_t LIMIT = 10;
  function automatic count_t clip(count_t v); return v > LIMIT ? LIMIT : v; endfunction
endpackage
package nqp_ex_one;
  import nqp_ex_base::count_t;
  export nqp_ex_base::count_t;
endpackage
package nqp_ex_pkg;
  import nqp_ex_base::*;
  export nqp_ex_base::*;
  localparam count_t HALF = LIMIT / 2;
  localparam count_t TOP = clip(12);
endpackage
package nqp_ex_all;
  import nqp_ex_pkg::*;
  import nqp_ex_one::count_t;
  export *::*;
  localparam count_t QUARTER = clip(HALF / 2);
endpackage
module nqp_ex_use;
  import nqp_ex_all::*;
  count_t v = clip(QUARTER + HALF);
endmodule
