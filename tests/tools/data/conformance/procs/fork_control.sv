module pc_fork_ctl;
  event ev, ev2;
  int n;
  task automatic worker(int id, int d);
    #(d) n += id;
  endtask
  initial begin
    fork
      worker(1, 5);
      worker(2, 3);
    join_any
    disable fork;
    fork : named_fork
      begin #1 -> ev; end
      begin @ev; n++; end
    join
    fork
      for (int i = 0; i < 3; i++) begin
        automatic int k = i;
        fork worker(k, k); join_none
      end
    join_none
    wait fork;
    ->> #2 ev2;
    @(ev2);
    wait (ev.triggered);
    wait (n > 2) n = 0;
    disable named_fork;
  end
endmodule
