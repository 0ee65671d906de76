// Fork forms: join, join_any and join_none with declarations and names, wait fork,
// disable fork, waits on conditions and on named events, and final blocks.
module ffw_top;
  event go, done;
  int hits;
  initial begin
    fork : three_way
      int local_count = 1;
      begin #2 hits += local_count; end
      #1 hits++;
      @go hits++;
    join_any : three_way
    fork
      #5 ->done;
      wait (hits > 0) ->go;
    join_none
    wait fork;
    fork
      #10 hits = 0;
    join_none
    disable fork;
    wait (done.triggered);
    @(done or go);
  end
  initial #3 -> go;
  initial ->> #1 done;
  final $display("hits %0d", hits);
  final begin : closing
    if (hits < 0) $display("negative");
  end
endmodule
