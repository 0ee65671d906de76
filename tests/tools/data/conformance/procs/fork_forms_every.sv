// fork with join, join_any and join_none, named and labelled, with declarations in the fork,
// nested forks, wait fork and disable fork, and forks inside tasks.
module pr_fork_every;
  int n;
  task automatic spawn(int k);
    fork
      #k n += k;
      #(k + 1) n -= 1;
    join_none
  endtask
  initial begin
    fork : f1
      int local_i = 1;
      #1 n = local_i;
      begin #2 n++; end
    join : f1
    fork
      #3 n++;
      #4 n--;
    join_any
    fork
      fork #1 n++; join
      #2 n--;
    join_none
    spawn(2);
    wait fork;
    fork #10 n = 0; join_none
    disable fork;
  end
endmodule
