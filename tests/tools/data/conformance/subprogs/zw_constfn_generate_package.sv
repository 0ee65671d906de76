// Constant functions declared in a generate block and in a package that reads a package
// localparam, parameters whose defaults name earlier ones, and a struct-typed localparam
// built by a function.
package zw_c4_pkg;
  localparam int BASE = 4;
  typedef struct packed { logic [7:0] lo, hi; } bounds_t;
  function automatic int scaled(int v); return v * BASE; endfunction
  function automatic bounds_t make_bounds(int lo, int hi);
    make_bounds.lo = lo[7:0];
    make_bounds.hi = hi[7:0];
  endfunction
endpackage
module zw_c4_top #(parameter int A = 3, parameter int B = A * 2, parameter int C = zw_c4_pkg::scaled(B))
    (output logic [C-1:0] y);
  import zw_c4_pkg::*;
  localparam bounds_t LIMITS = make_bounds(A, C);
  for (genvar i = 1; i <= 2; i++) begin : g
    function automatic int width_of(int k); return k * i + LIMITS.lo; endfunction
    localparam int W = width_of(A);
    logic [W-1:0] part;
  end
  assign y = '0;
  localparam int SUM = g[1].W + g[2].W;
endmodule
