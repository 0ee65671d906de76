// Random functions with seeds held in variables and in array elements, the distribution
// functions with their parameters, and $urandom_range with its bounds reversed.
module r44_rd_top;
  integer seed = 7, seeds [2] = '{1, 2};
  integer r;
  int unsigned u;
  initial begin
    r = $random(seed);
    r = $random(seeds[1]);
    r = $dist_uniform(seed, -5, 5) + $dist_normal(seed, 0, 3) + $dist_exponential(seed, 4);
    r += $dist_poisson(seeds[0], 2) + $dist_chi_square(seed, 3) + $dist_t(seed, 2) + $dist_erlang(seed, 2, 5);
    u = $urandom(seed) + $urandom_range(10) + $urandom_range(2, 8) + $urandom_range(8, 2);
    process::self().srandom(u);
  end
endmodule
