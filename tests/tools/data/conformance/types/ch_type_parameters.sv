typedef struct { int a = 1; logic [3:0] b = 4'h2; } defs_t;
typedef virtual type_parameters_ifv.mp vmp_t;
interface type_parameters_ifv; logic z; modport mp(input z); endinterface
module type_parameters_m;
  defs_t d;
  localparam type LT = logic [3:0];
  parameter int N = 5;
  localparam int unsigned W = $clog2(N) > 0 ? $clog2(N) : 1;
  typedef logic [W-1:0] idx_t;
  idx_t i;
  type(i) j;
  vmp_t vh;
  LT lt;
  int ia [N];
  initial begin
    $display($typename(LT), $isunbounded(N), $bits(defs_t));
    i = idx_t'(3); j = i;
  end
endmodule
