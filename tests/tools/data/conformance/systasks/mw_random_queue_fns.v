// Random number functions with and without seeds, every distribution function with a seed
// variable, and the stochastic queue tasks and functions with their status outputs.
module mw_random_queue_fns;
  integer seed, r, status, qid, job, info, full;
  initial begin
    seed = 7;
    r = $random;
    r = $random(seed);
    r = $dist_uniform(seed, 0, 100);
    r = $dist_normal(seed, 50, 5);
    r = $dist_exponential(seed, 10);
    r = $dist_poisson(seed, 4);
    r = $dist_chi_square(seed, 3);
    r = $dist_t(seed, 6);
    r = $dist_erlang(seed, 2, 8);
    qid = 1;
    $q_initialize(qid, 1, 16, status);
    $q_add(qid, job, info, status);
    $q_remove(qid, job, info, status);
    full = $q_full(qid, status);
    $q_exam(qid, 1, r, status);
  end
endmodule
