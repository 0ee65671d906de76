module sp_args;
  function automatic void f(input int a, b, output int c, d, inout logic [1:0] e, ref byte g);
    c = a; d = b; e = ~e; g++;
  endfunction
  function automatic int g(int a, logic [3:0] b, string s = "x");
    return a + b + s.len();
  endfunction
  initial begin
    int c, d;
    logic [1:0] e;
    byte gg;
    f(1, 2, c, d, e, gg);
    c = g(1, 4'h2);
    c = g(1, 4'h2, "abc");
    c = g(.s("z"), .b(1), .a(0));
  end
endmodule
