// The integer and real math functions, and real conversions.
module ex_math;
  real r;
  int i;
  logic [63:0] bits;
  initial begin
    i = $clog2(17);
    r = $ln(2.0) + $log10(100.0) + $exp(1.0) + $sqrt(2.0) + $pow(2.0, 3.0);
    r = $floor(1.5) + $ceil(1.5);
    r = $sin(0.5) + $cos(0.5) + $tan(0.5) + $asin(0.5) + $acos(0.5) + $atan(0.5);
    r = $atan2(1.0, 2.0) + $hypot(3.0, 4.0);
    r = $sinh(1.0) + $cosh(1.0) + $tanh(1.0) + $asinh(1.0) + $acosh(2.0) + $atanh(0.5);
    i = $rtoi(r);
    r = $itor(i);
    bits = $realtobits(r);
    r = $bitstoreal(bits);
    i = $shortrealtobits(shortreal'(r));
    r = $bitstoshortreal(i);
  end
endmodule
