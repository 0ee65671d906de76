// Returns in every form: a bare return from a void function and from a task, a return with
// a value from nested loops and blocks, a result given only by assignment to the function
// name; recursive automatic functions with defaults and named arguments; a static
// function keeping its state; and a function with an output argument called in procedures.
module q4_rar_top;
  int n;
  function automatic void clear(ref int v);
    if (v == 0) return;
    v = 0;
  endfunction
  task automatic wait_for(input int k);
    if (k <= 0) return;
    repeat (k) #1;
  endtask
  function automatic int first_odd(int q [$]);
    foreach (q[i]) begin
      for (int j = 0; j < 1; j++) begin
        if (q[i] % 2) return q[i];
      end
    end
    return -1;
  endfunction
  function int by_name(int v);
    by_name = v * 3;
    if (v > 0) by_name++;
  endfunction
  function automatic int fib(int k, int a = 0, int b = 1);
    if (k == 0) return a;
    return fib(.k(k - 1), .a(b), .b(a + b));
  endfunction
  function static int counter();
    static int calls;
    calls++;
    return calls;
  endfunction
  function automatic int split(input int v, output int rem);
    rem = v % 10;
    return v / 10;
  endfunction
  initial begin
    int r;
    n = first_odd('{2, 4, 5}) + by_name(2) + fib(6) + counter() + counter();
    n += split(n, r) + r;
    clear(n);
    wait_for(n);
  end
endmodule
