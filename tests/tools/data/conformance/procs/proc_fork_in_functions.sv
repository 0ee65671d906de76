// fork join_none in functions of a class and a module, with a task called and an
// automatic copy of a formal per thread, then waits on an event and on the threads.
class k45q7_c;
  int started;
  event ev;
  task worker(int n); #(n); -> ev; endtask
  function void launch(int n);
    fork
      worker(n);
      begin
        started++;
      end
    join_none
  endfunction
endclass
module k45q7_m;
  k45q7_c c = new();
  function automatic void spawn(int k);
    fork
      automatic int kk = k;
      #(kk) $display("spawned %0d", kk);
    join_none
  endfunction
  initial begin
    c.launch(3);
    spawn(2);
    @(c.ev);
    wait fork;
  end
endmodule
