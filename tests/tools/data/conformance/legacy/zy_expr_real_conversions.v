// Conversions among real, integer, time and realtime: rounding on assignment, truncation by
// $rtoi, the bit images of $realtobits and $bitstoreal, and reals in mixed expressions.
module zy_expr_real_conversions;
  real r;
  realtime rt;
  integer i;
  time t;
  reg [63:0] bits;
  reg [3:0] nib;
  initial begin
    i = 2.5;                         // rounds away from zero
    if (i !== 3) $display("FAILED 1 %0d", i);
    i = -2.5;
    if (i !== -3) $display("FAILED 2 %0d", i);
    i = $rtoi(-2.9);                 // truncates
    if (i !== -2) $display("FAILED 3 %0d", i);
    r = $itor(7) / 2;
    if (r != 3.5) $display("FAILED 4 %f", r);
    r = 7 / 2;                       // integer division before the conversion
    if (r != 3.0) $display("FAILED 5 %f", r);
    bits = $realtobits(1.0);
    if (bits !== 64'h3ff0_0000_0000_0000) $display("FAILED 6 %h", bits);
    r = $bitstoreal(64'hc000_0000_0000_0000);
    if (r != -2.0) $display("FAILED 7 %f", r);
    nib = 17.7;                      // 18 truncated to four bits
    if (nib !== 4'd2) $display("FAILED 8 %0d", nib);
    t = 1.5e1;
    if (t !== 64'd15) $display("FAILED 9");
    rt = t + 0.25;
    if (rt != 15.25) $display("FAILED 10");
    r = 1'bx;                        // x converts to zero
    if (r != 0.0) $display("FAILED 11");
    r = 8'sd128 + 0.0;
    if (r != -128.0) $display("FAILED 12 %f", r);
    if ((1.5 > 1) !== 1'b1 || (0.0 == -0.0) !== 1'b1) $display("FAILED 13");
    r = 1.0 / 0;                     // real division by zero
    i = 3 + 0.6;
    if (i !== 4) $display("FAILED 14");
    $display("PASSED");
  end
endmodule
