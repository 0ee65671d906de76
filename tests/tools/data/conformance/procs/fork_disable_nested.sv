// Disabling an outer named block from inside a fork, a named fork disabled after join_any, and a task forking background work.
module pr_fork_nested;
  int x;
  task automatic background;
    fork
      #1;
      #2;
    join_none
  endtask
  initial begin : outer
    fork : inner
      begin : leaf
        disable outer;
      end
    join
  end
  initial begin
    fork : race
      #1 x = 1;
      #5 x = 2;
    join_any
    disable race;
    background;
  end
endmodule
