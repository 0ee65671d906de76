// Static and automatic tasks and functions, explicit and by default, their local variables
// kept or fresh between calls, tasks with delays and event waits, and void functions called
// as statements and through void casts.
module zv_sat_top;
  event ev;
  function int counter();
    int c;
    c++;
    return c;
  endfunction
  function automatic int fresh();
    int c;
    c++;
    return c;
  endfunction
  task static slow(output int o);
    #2 o = counter();
  endtask
  task automatic waiter(input int n, output int got);
    repeat (n) @(ev);
    got = n;
  endtask
  function void nothing(); endfunction
  int a, b, c;
  initial begin
    a = counter() + counter();
    b = fresh() + fresh();
    slow(c);
    fork waiter(2, c); join_none
    #1 ->ev; #1 ->ev;
    nothing();
    void'(counter());
    $display("%0d %0d %0d", a, b, c);
  end
endmodule
