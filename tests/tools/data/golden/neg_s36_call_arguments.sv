// An empty positional argument leaves its formal to the formal's default: a formal without
// one is then not connected.
module s36_call_arguments_clean;
  int x;
  function int f(int a, int b = 1, int c = 2); return a + b + c; endfunction
  task t(input int a, output int o, input int d = 0); o = a + d; endtask
  initial begin
    x = f(1, , );
    x = f(1);
    x = f(1, , 3);
    x = f(.a(1), .c(3));
    t(1, x, );
    t(.a(1), .o(x));
  end
endmodule
module neg_s36_call_arguments;
  int x;
  function int g(int a, int b); return a + b; endfunction
  function int f(int a, int b = 1, int c); return a + b + c; endfunction
  task t(input int a, output int o); o = a; endtask
  initial begin
    x = g(1, );
    x = g(, 2);
    x = f(1, 2, );
    t(1, );
  end
endmodule
