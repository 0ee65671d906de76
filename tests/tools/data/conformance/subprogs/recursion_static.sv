module sp_recursion;
  function automatic int fib(int n);
    if (n < 2) return n;
    return fib(n - 1) + fib(n - 2);
  endfunction
  function automatic void count_down(int n, ref int acc);
    if (n == 0) return;
    acc += n;
    count_down(n - 1, acc);
  endfunction
  task automatic walk(input int depth);
    if (depth > 0) begin
      #1;
      walk(depth - 1);
    end
  endtask
  localparam int F10 = fib(10);
  function int counter();
    static int c;
    c++;
    return c;
  endfunction
  int acc;
  initial begin
    count_down(4, acc);
    walk(3);
    acc = counter() + counter() + F10;
  end
endmodule
