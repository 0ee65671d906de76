// The stochastic queue tasks and functions: initialise, add, remove, examine and full.
module st_queues;
  integer status, full, value;
  initial begin
    $q_initialize(1, 1, 8, status);
    $q_add(1, 1, 42, status);
    full = $q_full(1, status);
    $q_remove(1, 1, value, status);
    $q_exam(1, 1, value, status);
  end
endmodule
