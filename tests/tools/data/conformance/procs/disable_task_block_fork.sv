// disable of a named block from inside and from a parallel thread, disable of a task by its
// name, disable fork after join_any, and wait fork in a task.
module pc_disable_kinds (input logic clk);
  int steps;
  task automatic long_job(int n);
    repeat (n) @(posedge clk) steps++;
  endtask
  task automatic spawn_and_wait();
    fork
      long_job(2);
      long_job(3);
    join_none
    wait fork;
  endtask
  initial begin
    begin : outer
      fork
        begin : worker
          forever @(posedge clk) if (steps > 10) disable outer;
        end
        #50 disable worker;
      join
    end
    fork
      long_job(100);
      #20 disable long_job;
    join
    fork
      long_job(5);
      long_job(50);
    join_any
    disable fork;
    spawn_and_wait();
  end
endmodule
