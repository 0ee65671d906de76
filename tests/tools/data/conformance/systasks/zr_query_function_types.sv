// Array and type query functions over types and expressions: $bits of a type parameter, a
// packed struct type and a member in declaration ranges, $dimensions and the bound queries
// of fixed, dynamic, queue and associative arrays, $typename, and math functions of reals
// assigned to integers and reals.
module zr_qf_top #(parameter type T = logic [3:0][1:0]);
  typedef struct packed { logic [3:0] a; logic b; } s_t;
  localparam int B = $bits(T);
  localparam int D = $dimensions(T);
  localparam int U = $unpacked_dimensions(T);
  localparam int L = $left(T, 1);
  localparam int W = $bits(s_t);
  s_t s;
  logic [B-1:0] v;
  logic [$bits(s)-1:0] sv;
  logic [$bits(s.a):0] av;
  int q [$];
  int d [];
  int a [2:5][3];
  int aa [string];
  real r = 2.0;
  int i = 3;
  initial begin
    $display($size(q), $size(d), $size(a, 2), $right(a), $increment(a), $low(a, 1), $high(a));
    $display($size(aa), $dimensions(aa), $typename(v), $typename(s_t));
    i = $rtoi(r) + $clog2(i) + $countones(v) + $countbits(sv, 1'b1, 1'bx);
    r = $ln(r) + $log10(r) + $exp(r) + $sqrt(r) + $pow(r, 2) + $floor(r) + $ceil(r);
    r += $sin(r) + $atan2(r, r) + $hypot(r, r) + $itor(i);
    if ($isunknown(av) || $onehot(v) || $onehot0(sv)) i++;
    $display("%0d %0d %0d %0d %0d %f", D, U, L, W, i, r);
  end
endmodule
