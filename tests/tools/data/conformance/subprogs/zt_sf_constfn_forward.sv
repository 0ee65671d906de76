// Constant functions called before their declarations, in enum values, packed dimensions of
// typedefs and port widths, reading localparams of their module, with early returns in
// loops and nested calls.
module zt_sf_constfn_forward #(parameter int N = 12) (input logic [bits_for(N)-1:0] idx, output logic hit);
  localparam int CAP = 31;
  localparam int BITS = bits_for(N);
  typedef logic [first_pow2_at_least(N)-1:0] mask_t;
  typedef enum int {SMALL = bits_for(4), LARGE = bits_for(40)} size_e;
  function automatic int bits_for(int v);
    for (int b = 0; b <= CAP; b++)
      if ((1 << b) >= v) return b;
    return 32;
  endfunction
  function automatic int first_pow2_at_least(int v);
    return 1 << bits_for(v);
  endfunction
  mask_t m;
  size_e sz = LARGE;
  assign hit = m[idx];
  initial m = mask_t'(BITS + sz);
endmodule
