// Mathematical functions on reals and integers in constant and run-time expressions, with the
// bit-width, type-name and dimension queries on types and expressions.
module mw_math_query_fns #(parameter int DEPTH = 100) ();
  localparam int AW = $clog2(DEPTH);
  localparam real E = $exp(1.0);
  typedef logic [AW-1:0] addr_t;
  addr_t a;
  logic [3:0][7:0] packed2 [2:0];
  real x = 2.0, y;
  initial begin
    y = $ln(x) + $log10(x) + $exp(x) + $sqrt(x) + $pow(x, 3.0) + $floor(x) + $ceil(x);
    y = $sin(x) + $cos(x) + $tan(x) + $asin(0.5) + $acos(0.5) + $atan(x) + $atan2(x, 1.0);
    y = $hypot(x, x) + $sinh(x) + $cosh(x) + $tanh(x) + $asinh(x) + $acosh(x) + $atanh(0.25);
    $display("%0d %0d %0d", $bits(addr_t), $bits(a), $bits(packed2));
    $display("%s %s", $typename(addr_t), $typename(packed2));
    $display("%0d %0d %0d %0d", $dimensions(packed2), $unpacked_dimensions(packed2), $left(packed2, 2), $right(packed2, 3));
    $display("%0d %0d %0d %0d", $low(packed2), $high(packed2), $increment(packed2), $size(packed2, 2));
    $display("%0d %0d", $clog2(1), $clog2(DEPTH + 1));
    $display("%f %d", E, $rtoi(y));
    $display("%f %h", $itor(a), $realtobits(y));
    y = $bitstoreal($realtobits(y));
  end
endmodule
