// The real math functions with integer, real and expression arguments, in constants and
// procedural code, with the integer math of $clog2 beside them.
module zv_mfa_top;
  localparam real PI = 3.14159265;
  localparam real L2 = $ln(2.0) + $log10(100) + $exp(0) + $sqrt(16);
  real r [17];
  initial begin
    r[0] = $ln(10.0); r[1] = $log10(1000.0); r[2] = $exp(1.0); r[3] = $sqrt(2);
    r[4] = $pow(2, 10); r[5] = $floor(-2.5); r[6] = $ceil(2.1);
    r[7] = $sin(PI / 2); r[8] = $cos(0); r[9] = $tan(PI / 4);
    r[10] = $asin(1.0) + $acos(0.5) + $atan(1);
    r[11] = $atan2(1.0, -1.0); r[12] = $hypot(3, 4);
    r[13] = $sinh(1) + $cosh(1) + $tanh(0.5);
    r[14] = $asinh(1) + $acosh(2.0) + $atanh(0.25);
    r[15] = L2; r[16] = $clog2(1024);
    $display("%p", r);
  end
endmodule
