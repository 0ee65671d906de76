// The type() operator on expressions and types, in declarations, casts, parameters and
// comparisons of types, and $bits of types, expressions and type() results.
module zv_tob_top #(parameter type T = type(logic [5:0]));
  logic [11:0] a;
  byte b;
  var type(a) a2;
  type(a + b) sum;
  localparam int N = $bits(type(a[3:0]));
  typedef type(b) b_t;
  T t;
  initial begin
    sum = type(sum)'(a) + b;
    a2 = type(a2)'(b_t'(3));
    if (type(T) == type(logic [5:0])) t = '1;
    if (type(a) != type(b)) t = t - 1;
    $display("%0d %0d %0d %0d", N, $bits(T), $bits(a + b), $bits(type(sum)));
    $display("%0d %0d", $bits(b_t), $bits({a, b}));
  end
endmodule
