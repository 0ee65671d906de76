// Task and void-function calls written without parentheses, relying on defaults for every
// argument, inside a class and a module.
class r44_tp_log;
  int lines;
  function void flush(bit hard = 0);
    lines = hard ? 0 : lines;
  endfunction
  task wait_idle(int cycles = 1);
    #(cycles);
  endtask
  task run();
    wait_idle;
    flush;
    this.flush;
  endtask
endclass
module r44_tp_top;
  int n;
  task automatic settle(int t = 2);
    #t n++;
  endtask
  function automatic void reset_n(int v = 0);
    n = v;
  endfunction
  initial begin
    r44_tp_log l = new();
    settle;
    reset_n;
    l.run;
    l.flush;
  end
endmodule
