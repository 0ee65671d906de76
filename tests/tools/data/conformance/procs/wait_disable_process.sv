// wait with expressions, wait fork, disable of a named fork, of a task and of a block from
// inside it, and process handles: self, status, kill, await, suspend and resume.
module pr_wait_disable;
  logic ready;
  int n;
  process p;
  task automatic run(); #5 n++; endtask
  initial begin
    fork : workers
      begin p = process::self(); #10 n++; end
      run();
    join_none
    wait (p != null);
    if (p.status() == process::RUNNING) p.suspend();
    p.resume();
    wait (ready == 1'b1 && n > 0) n = 0;
    disable run;
    disable workers;
    wait fork;
    fork #1 n++; join_none
    if (p.status() != process::FINISHED) p.kill();
    p.await();
    begin : blk
      if (n == 0) disable blk;
      n = 1;
    end
  end
endmodule
