// Recursive automatic functions and tasks, functions returning integer, real and ranges, and
// an automatic task that delays with its own locals.
module zy_tf_recursive_automatic;
  function automatic integer fact(input integer n);
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  function automatic [15:0] fib(input [15:0] n);
    begin
      if (n < 2) fib = n;
      else fib = fib(n - 1) + fib(n - 2);
    end
  endfunction
  function real halve(input real x);
    halve = x / 2;
  endfunction
  function signed [7:0] neg(input signed [7:0] v);
    neg = -v;
  endfunction
  function automatic integer depth(input integer n, input integer acc);
    begin : body
      integer k;
      k = acc + 1;
      depth = n == 0 ? k : depth(n - 1, k);
    end
  endfunction
  task automatic count_down(input integer n, output integer visited);
    integer below;
    begin
      #1;
      if (n == 0) visited = 1;
      else begin
        count_down(n - 1, below);
        visited = below + 1;
      end
    end
  endtask
  integer v;
  initial begin
    if (fact(6) !== 720) $display("FAILED 1");
    if (fib(10) !== 16'd55) $display("FAILED 2");
    if (halve(3) != 1.5) $display("FAILED 3");
    if (neg(-8'sd128) !== -8'sd128) $display("FAILED 4");
    if (depth(20, 0) !== 21) $display("FAILED 5");
    fork
      count_down(4, v);
      count_down(2, v);
    join
    if (v !== 5) $display("FAILED 6 %0d", v);
    $display("PASSED");
  end
endmodule
