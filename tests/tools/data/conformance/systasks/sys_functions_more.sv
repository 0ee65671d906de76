module sy_funcs_more;
  logic [7:0] v;
  logic [3:0][7:0] pk;
  int un [2:5];
  int dyn [];
  int q [$];
  real r;
  int n;
  string s;
  typedef struct packed { logic a; logic [6:0] b; } st_t;
  initial begin
    n = $bits(v) + $bits(st_t) + $bits(pk);
    n = $clog2(1000);
    n = $size(un) + $size(pk, 1) + $dimensions(pk) + $unpacked_dimensions(un);
    n = $left(un) + $right(un) + $low(un) + $high(un) + $increment(un);
    n = $countones(v) + $countbits(v, '1, 'x);
    if ($onehot(v) || $onehot0(v) || $isunknown(v)) n = 0;
    r = $itor(n) + $sqrt(2.0) + $pow(2.0, 3.0) + $ln(1.0) + $log10(10.0) + $exp(0.0);
    r = $floor(1.5) + $ceil(1.5) + $sin(0.0) + $cos(0.0) + $atan2(1.0, 1.0) + $hypot(3.0, 4.0);
    n = $rtoi(r);
    v = $realtobits(r) >> 56;
    r = $bitstoreal(64'h3FF0000000000000);
    r = $bitstoshortreal(32'h3f800000);
    n = $signed(v) + $unsigned(n);
    s = $typename(v);
    n = $urandom_range(10, 1) + $urandom() + $random;
    r = $realtime;
    n = $time + $stime;
    s = $sformatf("%0d %h %b %o %e %f %g %s %t %m", n, v, v, v, r, r, r, s, $time);
    $swrite(s, "%d", n);
    n = $test$plusargs("verbose");
    if ($value$plusargs("seed=%d", n)) n++;
    dyn = new[3];
    n = $size(dyn) + $size(q);
    $display("%p", pk);
  end
endmodule
