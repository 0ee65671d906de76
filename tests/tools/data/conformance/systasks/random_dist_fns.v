// $random with and without a seed and the distribution functions.
module st_random_dist;
  integer seed, r;
  initial begin
    seed = 1;
    r = $random;
    r = $random(seed);
    r = $dist_uniform(seed, 0, 10);
    r = $dist_normal(seed, 5, 2);
    r = $dist_exponential(seed, 3);
    r = $dist_poisson(seed, 4);
    r = $dist_chi_square(seed, 2);
    r = $dist_t(seed, 3);
    r = $dist_erlang(seed, 2, 5);
  end
endmodule
