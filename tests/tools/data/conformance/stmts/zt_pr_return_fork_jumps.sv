// return from void functions and tasks, early returns with values, and loops with jumps
// inside fork branches.
module zt_pr_return_fork_jumps;
  int log [$];
  function void note(int v);
    if (v < 0) return;
    log.push_back(v);
  endfunction
  function automatic int first_odd(int q [$]);
    foreach (q[i]) if (q[i] % 2) return q[i];
    return -1;
  endfunction
  task automatic spin(int n);
    repeat (n) begin
      #1;
      if (log.size() > 4) return;
    end
  endtask
  initial begin
    fork
      begin
        for (int i = 0; i < 10; i++) begin
          if (i == 2) continue;
          if (i == 6) break;
          note(i);
        end
      end
      spin(3);
      begin : tail
        int j = 0;
        while (j < 3) begin j++; note(-j); end
      end
    join
    note(first_odd(log));
  end
endmodule
