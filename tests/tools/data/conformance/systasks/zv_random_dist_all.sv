// Random number functions with and without seeds: $random, $urandom, $urandom_range with one
// and two bounds in either order, and every $dist_* with a seed variable, plus srandom.
module zv_rda_top;
  int seed = 7, v;
  int unsigned u;
  integer iseed = 1;
  initial begin
    v = $random;
    v = $random(seed);
    v = $random(iseed) % 10;
    u = $urandom;
    u = $urandom(seed);
    u = $urandom_range(15);
    u = $urandom_range(3, 9);
    u = $urandom_range(9, 3);
    v = $dist_uniform(seed, 0, 100);
    v = $dist_normal(seed, 50, 5);
    v = $dist_exponential(seed, 10);
    v = $dist_poisson(seed, 4);
    v = $dist_chi_square(seed, 3);
    v = $dist_t(seed, 8);
    v = $dist_erlang(seed, 2, 6);
    process::self().srandom(3);
    $display("%0d %0d", v, u);
  end
endmodule
