module formal_kinds_defaults_m;
  function automatic int f(input int a, output int b, inout int c, ref int d, const ref int e, input int g = 5);
    b = a; c++; d = e + g; return a;
  endfunction
  function automatic void v(int a = 1, b = 2); endfunction
  task automatic t(input int a, ref logic [3:0] r, output int o); o = a; endtask
  function int noargs; return 1; endfunction
  function logic [3:0] rng(logic [3:0] x); rng = x; endfunction
  function static int st(); static int cnt = 0; cnt++; return cnt; endfunction
  int x, y, z, w; logic [3:0] r;
  initial begin
    x = f(1, y, z, w, x);
    x = f(.a(1), .b(y), .c(z), .d(w), .e(x));
    v(); v(.b(3)); v(, 4);
    t(1, r, x); t(.a(1), .r(r), .o(y));
    x = noargs(); x = noargs() + 1;
    void'(f(1, y, z, w, x));
  end
endmodule
