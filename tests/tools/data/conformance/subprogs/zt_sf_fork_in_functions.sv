// fork join_none inside functions (the branches run after the call), functions called
// from tasks with timing, and tasks with timing called only from processes.
module zt_sf_fork_in_functions;
  int hits;
  event ev;
  function automatic void spawn(int n);
    for (int i = 0; i < n; i++)
      fork
        automatic int k = i;
        begin
          #(k + 1);
          hits += k;
        end
      join_none
  endfunction
  function void kick();
    fork
      -> ev;
    join_none
  endfunction
  task automatic waiter();
    @ev;
    hits++;
    spawn(2);
  endtask
  initial begin
    spawn(3);
    fork waiter(); join_none
    #1 kick();
    #10 hits--;
  end
endmodule
