// Bounds of declared dimensions of every type a bound may have: integral values of parameters,
// enumerations and package constants, a real, sizes from $bits and $clog2, and the index types of
// associative arrays (a type parameter, a typedef, an enumeration, a class, string, int, *).
package zb_rp;
  typedef enum {E0, E1, E2} e_t;
  localparam int W = 4;
endpackage
class zb_key; endclass
module zb_range_bounds import zb_rp::*; #(parameter type T = int, parameter N = 3, parameter e_t EV = E2,
    parameter real R = 2.0) (input logic [N-1:0] a);
  typedef logic [W-1:0] w_t;
  int q[$]; int qb[$:N]; int d[]; int aa[*]; int as[string]; int ai[int];
  int at[T]; int aw[w_t]; int ac[zb_key]; int ae[e_t];
  logic [EV:0] ev;
  logic [$bits(T)-1:0] bt;
  logic [$clog2(N+1):0] cl;
  logic un [N];
  logic u2 [EV];
  logic [R:0] rr;
  bit [zb_rp::W-1:0] pw;
  for (genvar g = 0; g < N; g++) begin : gg
    logic [g:0] v;
  end
endmodule
