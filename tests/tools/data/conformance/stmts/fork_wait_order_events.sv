// wait fork and disable fork around join_none threads, wait_order with an else branch, nonblocking triggers and triggered waits.
module ze_fork_wait_order;
  event e1, e2, e3;
  int n;
  initial begin
    fork
      #2 -> e1;
      #3 ->> e2;
      #4 -> e3;
    join_none
    wait_order (e1, e2, e3) n++; else $error("out of order");
    fork
      begin #5 n++; end
      begin wait (e3.triggered); n++; end
    join_any
    wait fork;
    fork #10 n--; join_none
    disable fork;
    wait_order (e2, e1) else n = -1;
    ->> #1 e1;
  end
endmodule
