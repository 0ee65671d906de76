// Verilog 2001 automatic tasks and recursive automatic functions with ANSI-style argument lists.
module lg01_automatic;
  function automatic integer fib (input integer n);
    fib = n < 2 ? n : fib(n - 1) + fib(n - 2);
  endfunction
  task automatic delay_print (input integer d, input [7:0] v);
    #d $display("%h", v);
  endtask
  integer r;
  initial begin
    r = fib(6);
    fork
      delay_print(2, 8'h01);
      delay_print(1, 8'h02);
    join
  end
endmodule
