// Real literals at the ends of the double range: the largest, the smallest normal and subnormal, one that overflows to infinity, and the shortest round-trip digits.
module lx_real_extremes;
  localparam real HUGE = 1e400;
  localparam real NEG_HUGE = -1e400;
  real r;
  shortreal s;
  initial begin
    r = 1.7976931348623157e308;
    r = 2.2250738585072014e-308;
    r = 4.9e-324;
    r = 1e-320;
    r = 0.30000000000000004;
    r = 123456789012345678901234567890.0;
    r = HUGE - HUGE;
    s = 3.4028235e38;
  end
endmodule
