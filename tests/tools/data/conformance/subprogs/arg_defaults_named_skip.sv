// Calls binding arguments by name, in any order, skipping ones with defaults and leaving a trailing one empty.
module sp_named_skip;
  function automatic int f(int a, int b = 2, int c = 3); return a * 100 + b * 10 + c; endfunction
  task automatic t(input int x = 1, output int y); y = x; endtask
  int n;
  initial begin
    n = f(1);
    n = f(1, , 5);
    n = f(.c(9), .a(1));
    n = f(1, .c(4));
    n = f(.a(1), .b());
    t(.y(n));
    t(, n);
  end
endmodule
