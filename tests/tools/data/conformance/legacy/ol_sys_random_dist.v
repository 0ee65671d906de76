module ol_sys_random;
  integer seed, r, i, lo;
  initial begin
    seed = 7;
    r = $random(seed);
    r = $random;
    r = $random(seed) % 10;
    if (r > 9 || r < -9) $display("FAILED random modulo");
    lo = 0;
    for (i = 0; i < 20; i = i + 1) begin
      r = $dist_uniform(seed, 3, 5);
      if (r < 3 || r > 5) lo = 1;
    end
    if (lo) $display("FAILED uniform range");
    r = $dist_normal(seed, 0, 5);
    r = $dist_exponential(seed, 4);
    r = $dist_poisson(seed, 4);
    r = $dist_chi_square(seed, 3);
    r = $dist_t(seed, 3);
    r = $dist_erlang(seed, 2, 5);
    r = {$random(seed)} % 4;
    if (r < 0 || r > 3) $display("FAILED unsigned random");
    $display("PASSED");
  end
endmodule
