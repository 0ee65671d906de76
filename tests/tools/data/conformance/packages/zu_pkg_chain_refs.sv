// Packages naming other packages: a package whose parameters, types and function bodies use
// names of an earlier one by scope and by import, a third one built on both, a struct of
// types from two packages, and a function whose return type comes from another package.
package zu_pc_base;
  localparam int W = 4;
  typedef logic [W-1:0] val_t;
  function automatic val_t inc(val_t v); return v + 1'b1; endfunction
endpackage

package zu_pc_mid;
  import zu_pc_base::val_t;
  localparam int W2 = zu_pc_base::W * 2;
  typedef struct packed { val_t lo; val_t hi; } pair_t;
  function automatic pair_t make(val_t a);
    return '{lo: a, hi: zu_pc_base::inc(a)};
  endfunction
endpackage

package zu_pc_top;
  import zu_pc_mid::*;
  typedef logic [W2-1:0] flat_t;
  function automatic zu_pc_base::val_t high_of(pair_t p);
    return p.hi;
  endfunction
  localparam flat_t ONES = '1;
endpackage

module zu_pc_user;
  import zu_pc_top::*;
  zu_pc_mid::pair_t p = zu_pc_mid::make(4'd3);
  flat_t f = ONES;
  zu_pc_base::val_t h;
  initial h = high_of(p);
endmodule
