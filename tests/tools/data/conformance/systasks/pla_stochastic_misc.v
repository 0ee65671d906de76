// Timing, conversion and probability functions of Verilog: $time, $stime, $realtime,
// $realtobits, $bitstoreal, $rtoi, $itor, $signed, $unsigned, $random with a seed, the
// distribution functions, $test$plusargs and $value$plusargs, and $fopen modes.
module sy_misc_old;
  integer seed, r, fd;
  reg [63:0] bits;
  real x;
  reg [31:0] arg;
  initial begin
    seed = 7;
    r = $stime + $time;
    x = $realtime;
    bits = $realtobits(x);
    x = $bitstoreal(bits);
    r = $rtoi(x);
    x = $itor(r);
    r = $signed(arg) + $unsigned(r);
    r = $random(seed);
    r = $random;
    r = $dist_uniform(seed, 0, 10) + $dist_normal(seed, 5, 2) + $dist_exponential(seed, 3);
    r = $dist_poisson(seed, 4) + $dist_chi_square(seed, 2) + $dist_t(seed, 3) + $dist_erlang(seed, 2, 5);
    if ($test$plusargs("verbose")) r = 1;
    if ($value$plusargs("arg=%d", arg)) r = arg;
    fd = $fopen("out.txt", "w");
    $fdisplay(fd, "%d", r);
    $fwrite(fd, "%h", bits);
    $fclose(fd);
    fd = $fopen("chan.txt");
    $fmonitor(fd, "%d", r);
    $fstrobe(fd, r);
  end
endmodule
