// Named argument binding with empty named arguments taking defaults, positional arguments
// followed by named ones, and empty positions in task calls.
module zt_sf_named_empty_args;
  function automatic int f(int a, int b = 2, int c = 3); return a + b + c; endfunction
  task automatic t(input int a = 1, output int o, input int c = 5); o = a + c; endtask
  int n, o;
  initial begin
    n = f(.a(1), .b());
    n = f(1, .c(4));
    n = f(1, , .c());
    n = f(.c(9), .a(0));
    t(.o(o));
    t(, o);
    t(.a(), .o(o), .c());
    t(2, o, );
  end
endmodule
