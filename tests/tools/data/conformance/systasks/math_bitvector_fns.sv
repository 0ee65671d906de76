// Integer and real math functions and the bit vector functions, including $countbits with
// several control bits and $isunknown of a four-state vector.
module sy_math_bits;
  logic [15:0] v = 16'b10x1_z010_0000_1111;
  real r, x = 0.5;
  int n;
  bit b;
  initial begin
    n = $clog2(17) + $countones(v) + $countbits(v, 1'b1, 1'bx, 1'bz) + $countbits(v, '0);
    b = $onehot(v) | $onehot0(v[3:0]) | $isunknown(v);
    r = $ln(2.0) + $log10(100.0) + $exp(x) + $sqrt(x) + $pow(x, 2) + $floor(-x) + $ceil(x);
    r = $sin(x) + $cos(x) + $tan(x) + $asin(x) + $acos(x) + $atan(x) + $atan2(x, 1.0) + $hypot(x, x);
    r = $sinh(x) + $cosh(x) + $tanh(x) + $asinh(x) + $acosh(1.5) + $atanh(x);
  end
endmodule
