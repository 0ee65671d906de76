// disable of a named fork block from a sibling, of a named begin block from inside, of a task
// from another process, and disable fork within a named fork.
module c46_disable;
  int ticks;

  task automatic ticker();
    forever #1 ticks++;
  endtask

  initial begin
    fork : watchers
      begin #2 $display("watcher one"); end
      begin #50 $display("never"); end
    join_none
    #3 disable watchers;
    begin : search
      for (int i = 0; i < 10; i++)
        if (i == 4) disable search;
    end
    fork
      ticker();
      begin #5 disable ticker; end
    join
    fork : outer
      begin
        fork
          #100 ticks = -1;
        join_none
        #1 disable fork;
      end
    join
    $display("%0d", ticks);
  end
endmodule
