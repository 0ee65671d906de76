// fork ... join_any with the losers stopped by disable fork, a timeout race in a task, and a
// disable fork that leaves the processes of an outer fork running.
module c46_join_any;
  int winner = -1;
  event go;

  task automatic race_with_timeout(input int delay, output bit timed_out);
    timed_out = 0;
    fork
      #(delay) ;
      begin #5 timed_out = 1; end
    join_any
    disable fork;
  endtask

  initial begin
    bit to;
    fork
      begin : keeper
        @(go);
        $display("outer process still alive");
      end
    join_none
    fork
      begin #3 winner = 0; end
      begin #1 winner = 1; end
      begin #2 winner = 2; end
    join_any
    begin
      fork
        #10 winner = 9;
      join_none
      disable fork;
    end
    race_with_timeout(8, to);
    ->go;
    #1 $display("%0d %b", winner, to);
  end
endmodule
