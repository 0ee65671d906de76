// fork with join_none inside a function holding delays, event controls and waits, a class
// method spawning a task that way, loop iterations each capturing an automatic copy, a
// process awaiting its parent, and a static variable shared by the branches of a fork.
module pc_fork_functions;
  int x;
  event e;
  process parent;
  function void start_watch();
    fork
      begin
        #1 x = 1;
        @(e) x = 2;
        wait (x > 0);
      end
    join_none
  endfunction
  class spawner;
    int runs;
    task body(); #2 runs++; endtask
    function void launch(); fork body(); join_none endfunction
  endclass
  spawner sp = new;
  initial begin
    start_watch();
    sp.launch();
    for (int i = 0; i < 3; i++)
      fork
        automatic int k = i;
        #k $display(k);
      join_none
    parent = process::self();
    fork
      parent.await();
    join_none
    begin
      static int shared = 0;
      fork
        shared++;
        shared--;
      join
    end
    -> e;
  end
endmodule
