// Package imports in module headers before the parameter list, explicit and wildcard imports in
// packages re-exported (export p::name; export *::* of what pk_ei_c refers to, not inc), std:: names.
package pk_ei_a;
  typedef logic [3:0] nib_t;
  localparam int A_W = 4;
  function automatic nib_t inc(nib_t v); return v + 1; endfunction
endpackage
package pk_ei_b;
  import pk_ei_a::nib_t;
  import pk_ei_a::*;
  export pk_ei_a::nib_t;
  export pk_ei_a::inc;
  typedef nib_t pair_t [2];
endpackage
package pk_ei_c;
  import pk_ei_b::*;
  export *::*;
  localparam int C_W = 2 * pk_ei_a::A_W;
  nib_t c_default = 4'h3;
endpackage
module pk_ei_top
  import pk_ei_c::*, pk_ei_b::pair_t;
  #(parameter int W = C_W)
  (input nib_t a, output logic [W-1:0] y);
  pair_t p;
  std::semaphore sem;
  assign y = {inc(a), a};
  initial begin
    sem = new(1);
    p = '{a, c_default};
  end
endmodule
