// $random with and without a seed variable, the $dist_ functions with seeds held in integers
// and in a memory word, and $time, $stime and $realtime in expressions.
module zy_random_dist_calls;
  integer seed, v, i;
  integer seeds [0:1];
  reg [63:0] t;
  reg [31:0] st;
  real rt;
  initial begin
    seed = 42; seeds[0] = 7; seeds[1] = -1;
    v = $random;
    v = $random(seed);
    v = $random(seeds[1]) % 10;
    v = {$random(seed)} % 10;                 // never negative
    if (v < 0 || v > 9) $display("FAILED 1");
    for (i = 0; i < 3; i = i + 1) begin
      v = $dist_uniform(seed, -5, 5);
      v = $dist_normal(seed, 0, 3);
      v = $dist_exponential(seed, 4);
      v = $dist_poisson(seeds[0], 2);
      v = $dist_chi_square(seed, 3);
      v = $dist_t(seed, 5);
      v = $dist_erlang(seed, 2, 8);
    end
    #3;
    t = $time; st = $stime; rt = $realtime;
    if (t !== 64'd3 || st !== 32'd3 || rt != 3.0) $display("FAILED 2");
    if ($time - 1 !== 2) $display("FAILED 3");
    $display("PASSED");
  end
endmodule
