// Based numbers with blanks between the size, the base and the digits, upper-case bases and
// digits, ? as a z digit, underscores in every position after the first digit, signed bases,
// and real literals in each exponent form.
module zy_number_spacing;
  reg [15:0] r;
  reg [3:0] n;
  real x;
  initial begin
    r = 16 'h FF_FF;
    if (r !== 16'hffff) $display("FAILED 1");
    r = 8'D 2_5_5;
    if (r !== 16'd255) $display("FAILED 2");
    r = 'o 17;
    if (r !== 16'd15) $display("FAILED 3");
    n = 4'b??01;
    if (n !== 4'bzz01) $display("FAILED 4");
    n = 4 'B 1_0__1_;
    if (n !== 4'b1010 >> 1 | 4'b1000) $display("FAILED 5");
    r = 16'sH8000 >>> 15;
    if (r !== 16'hffff) $display("FAILED 6");
    r = 'Sd 7;
    n = 4'hX;
    if (n !== 4'bxxxx) $display("FAILED 7");
    n = 4'hZ;
    n = 2'b1?;
    r = 12'o7_7_7_7;
    if (r !== 16'h0fff) $display("FAILED 8");
    x = 1.5e3 + 2E-2 + 3.0e+1 + 0.5 + 1_000.000_1 + 7e0;
    if (x < 1538.0) $display("FAILED 9 %f", x);
    x = 1.0E308 * 0.0;
    r = 00_12;
    if (r !== 16'd12) $display("FAILED 10");
    $display("PASSED");
  end
endmodule
