// Functions that start tasks with timing inside fork join_none (the tasks run as processes
// of their own), tasks reached through class methods, and concurrent assertions in loops
// of procedural code.
module zt_sf_tasks_from_function_forks(input logic clk, input logic [3:0] req);
  int done;
  task automatic wait_cycles(int n);
    repeat (n) @(posedge clk);
    done++;
  endtask
  class worker_c;
    int id;
    task automatic work(); #5 id++; endtask
    function void start();
      fork
        work();
      join_none
    endfunction
  endclass
  function void launch(int n);
    fork
      wait_cycles(n);
      begin
        #1;
        wait_cycles(1);
      end
    join_none
  endfunction
  worker_c w = new;
  initial begin
    launch(2);
    w.start();
  end
  always @(posedge clk)
    for (int i = 0; i < 4; i++)
      a_req: assert property (@(posedge clk) req[i] |=> ##[0:3] !req[i]);
endmodule
