module sy_control;
  integer seed, r;
  initial begin
    $dumpfile("wave.vcd");
    $dumpvars;
    $dumpvars(0, sy_control);
    $dumpoff;
    $dumpon;
    $dumpall;
    $dumplimit(10000);
    $dumpflush;
    $dumpports(sy_control, "ports.vcd");
    seed = 1;
    r = $random;
    r = $random(seed);
    r = $dist_uniform(seed, 0, 10);
    r = $dist_normal(seed, 5, 2);
    r = $dist_exponential(seed, 3);
    r = $dist_poisson(seed, 3);
    r = $dist_chi_square(seed, 2);
    r = $dist_t(seed, 4);
    r = $dist_erlang(seed, 2, 3);
    $stop;
    $finish;
    $finish(2);
    $stop(0);
  end
endmodule
