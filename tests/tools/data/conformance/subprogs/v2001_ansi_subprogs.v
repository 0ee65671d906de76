module sp_v2001;
  function automatic [15:0] mul (input [7:0] a, input [7:0] b);
    mul = a * b;
  endfunction
  function automatic integer fib (input integer n);
    fib = (n < 2) ? n : fib(n - 1) + fib(n - 2);
  endfunction
  task automatic t (input [3:0] a, output [3:0] y);
    y = ~a;
  endtask
  reg [15:0] m;
  reg [3:0] q;
  initial begin
    m = mul(3, 4);
    m = fib(6);
    t(4'h5, q);
  end
endmodule
