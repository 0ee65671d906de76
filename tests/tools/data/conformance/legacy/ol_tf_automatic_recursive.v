module ol_tf_auto;
  function automatic integer fact;
    input integer n;
    begin
      if (n <= 1) fact = 1;
      else fact = n * fact(n - 1);
    end
  endfunction
  function automatic [31:0] fib (input [31:0] k);
    fib = k < 2 ? k : fib(k - 1) + fib(k - 2);
  endfunction
  task automatic count_down;
    input integer from;
    output integer steps;
    integer inner;
    begin
      if (from == 0) steps = 0;
      else begin
        count_down(from - 1, inner);
        steps = inner + 1;
      end
    end
  endtask
  integer s;
  initial begin
    if (fact(5) !== 120) $display("FAILED recursive factorial");
    if (fib(10) !== 55) $display("FAILED recursive fibonacci");
    count_down(6, s);
    if (s !== 6) $display("FAILED recursive task");
    $display("PASSED");
  end
endmodule
