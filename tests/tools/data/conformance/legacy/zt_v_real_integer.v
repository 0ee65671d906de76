// Verilog-2001 real and integer mixing: conversions in assignments, real operands in
// conditions and comparisons, conversion functions and realtime.
module zt_v_real_integer;
  real r, s;
  realtime t;
  integer i;
  reg [15:0] v;
  time now;
  initial begin
    r = 1.5;
    i = r * 2;
    v = r + 0.4;
    s = i / 4;
    s = i / 4.0;
    if (r > 1) i = i + 1;
    r = r < s ? s : r;
    t = $realtime;
    now = $time;
    s = $itor(i) + $bitstoreal($realtobits(r));
    i = $rtoi(r * 10.0);
    r = 1.0e-3 + 2.5E2 + 1_000.5;
    i = !r;
    i = r && s;
  end
endmodule
