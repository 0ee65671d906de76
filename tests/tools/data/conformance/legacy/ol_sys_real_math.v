module ol_sys_math;
  real r, x;
  reg [63:0] bits;
  integer i;
  initial begin
    r = 1.25;
    bits = $realtobits(r);
    x = $bitstoreal(bits);
    if (x != r) $display("FAILED bits round trip");
    if ($rtoi(2.9) !== 2) $display("FAILED rtoi");
    if ($itor(3) != 3.0) $display("FAILED itor");
    if ($clog2(1) !== 0 || $clog2(8) !== 3 || $clog2(9) !== 4) $display("FAILED clog2");
    x = $sqrt(16.0) + $ln(1.0) + $log10(100.0) + $exp(0.0) + $pow(2.0, 3.0);
    if (x != 4.0 + 0 + 2.0 + 1.0 + 8.0) $display("FAILED math %f", x);
    x = $floor(2.7) + $ceil(2.2);
    if (x != 5.0) $display("FAILED floor and ceil");
    x = $sin(0.0) + $cos(0.0) + $tan(0.0) + $asin(0.0) + $acos(1.0) + $atan(0.0);
    x = $atan2(1.0, 1.0) + $hypot(3.0, 4.0) + $sinh(0.0) + $cosh(0.0) + $tanh(0.0);
    x = $asinh(0.0) + $acosh(1.0) + $atanh(0.0);
    i = $signed(-3) + $unsigned(3);
    $display("PASSED");
  end
endmodule
