// Real, shortreal and realtime mixed with one another and with integers: assignments in
// every direction, operators, casts, conversion functions, a real parameter, and time
// values scaled into reals.
module zr_rm_top #(parameter real SCALE = 1.5, parameter shortreal HALF = 0.5);
  real r;
  shortreal sr;
  realtime rt;
  int i;
  logic [15:0] v;
  time t;
  initial begin
    r = SCALE * 2;
    sr = r;
    r = sr + HALF;
    rt = $realtime;
    r = rt / 2.0;
    rt = r;
    i = r;
    v = sr * 3;
    r = v + i;
    sr = shortreal'(i) / 3;
    i = int'(r + sr);
    r = $itor(i) + $bitstoreal($realtobits(r));
    sr = $bitstoshortreal($shortrealtobits(sr));
    t = $time;
    r = t * 1.0e-3;
    i = $rtoi(rt) + (r > sr ? 1 : 0);
    $display("%f %f %t %0d", r, sr, rt, i);
  end
endmodule
