// System functions in constant expressions: type and dimension queries on type parameters
// and typedefs, a type name as a string parameter, the bit-vector functions, the math
// functions through real-to-integer conversion, sign casts and a real-to-bits conversion,
// sizing declarations.
module mw_const_context_fns #(parameter type T = logic [11:0], parameter int N = 5) ();
  typedef logic [3:0][7:0] w_t;
  localparam int B = $bits(T) + $bits(w_t) + $size(w_t) + $size(w_t, 2);
  localparam int L = $left(w_t) + $right(w_t, 2) + $high(T) + $low(T) + $increment(T) + $dimensions(w_t);
  localparam string TN = $typename(T);
  localparam int C1 = $countones(N) + $countbits(N, '1) + $clog2(N) + $onehot(N) + $onehot0(N) + $isunknown(N);
  localparam int R = $rtoi($ln(10.0) * 100) + $rtoi($pow(2.0, 3)) + $rtoi($sqrt(16.0)) + $rtoi($floor(2.7)) + $rtoi($ceil(2.1));
  localparam real PI = 4.0 * $atan(1.0);
  localparam int S = $signed(4'b1111) + $unsigned(-1);
  localparam bit [63:0] RB = $realtobits(PI);
  logic [B-1:0] bb;
  logic [L:0] ll;
  logic [C1 + R + S:0] cc;
endmodule
