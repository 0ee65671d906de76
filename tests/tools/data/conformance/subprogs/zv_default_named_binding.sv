// Default arguments of every direction that may have one, binding by name in any order, mixed
// positional then named, skipped positional actuals, and defaults computed from items of the
// declaring scope.
module zv_dnb_top;
  localparam int K = 3;
  function automatic int f(int a, int b = K, int c = K - 2, string s = "d");
    return a + b + c + s.len();
  endfunction
  task automatic t(input int x = 1, output int y, inout int z, input int w = 4);
    y = x + w;
    z++;
  endtask
  int r, o, io;
  initial begin
    r = f(1);
    r = f(1, , 5);
    r = f(.c(2), .a(1));
    r = f(1, .s("abc"));
    r = f(.a(1), .b(), .c(), .s());
    t(, o, io);
    t(.z(io), .y(o));
    t(2, o, io, );
    $display("%0d %0d %0d", r, o, io);
  end
endmodule
