// The probabilistic distribution functions with seed variables, and the stochastic queue
// tasks with their status outputs.
module sy_stochastic;
  integer seed, v, status, qid, job, info;
  initial begin
    seed = 7;
    v = $random(seed);
    v = $dist_uniform(seed, 0, 10) + $dist_normal(seed, 5, 2) + $dist_exponential(seed, 4);
    v = $dist_poisson(seed, 3) + $dist_chi_square(seed, 2) + $dist_t(seed, 3) + $dist_erlang(seed, 2, 5);
    qid = 1;
    $q_initialize(qid, 1, 8, status);
    $q_add(qid, job, info, status);
    $q_remove(qid, job, info, status);
    v = $q_full(qid, status);
    $q_exam(qid, 1, v, status);
  end
endmodule
