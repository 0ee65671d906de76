// wait fork for the children of the current process only: nested join_none forks, a task that
// spawns and returns, and a wait fork inside a spawned process.
module c46_wait_fork;
  int done_count;

  task automatic spawn(int n);
    for (int i = 0; i < n; i++)
      fork
        automatic int k = i;
        #(k + 1) done_count++;
      join_none
  endtask

  initial begin
    spawn(3);
    fork
      begin
        fork
          #4 done_count++;
          #5 done_count++;
        join_none
        wait fork;
        done_count += 10;
      end
    join_none
    wait fork;
    $display("%0d at %0t", done_count, $time);
  end
endmodule
