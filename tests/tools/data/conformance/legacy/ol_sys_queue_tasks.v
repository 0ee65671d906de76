// mode: v95
module ol_sys_queues;
  integer status, job, info;
  initial begin
    $q_initialize(1, 1, 8, status);
    if (status !== 0) $display("FAILED queue create");
    $q_add(1, 1, 100, status);
    $q_add(1, 2, 200, status);
    $q_exam(1, 1, info, status);
    if (info !== 2) $display("FAILED queue length");
    $q_full(1, status);
    $q_remove(1, job, info, status);
    if (info !== 100) $display("FAILED fifo order");
    $display("PASSED");
  end
endmodule
