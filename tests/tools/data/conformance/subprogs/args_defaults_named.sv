module sp_args_named;
  typedef struct { int a, b; } pair_t;
  function automatic int add(int x, int y = 10, int z = x + 1);
    return x + y + z;
  endfunction
  function automatic void swap(ref int a, ref int b);
    int t = a; a = b; b = t;
  endfunction
  function automatic int peek(const ref int arr [4], input int idx);
    return arr[idx];
  endfunction
  function automatic pair_t mk(int a, int b); mk.a = a; mk.b = b; endfunction
  function automatic int fact(int n); return n <= 1 ? 1 : n * fact(n - 1); endfunction
  task automatic twice(inout int v, output int w, input int by = 2);
    v = v * by;
    w = v;
  endtask
  function int unsigned count_ones(logic [31:0] v);
    count_ones = 0;
    for (int i = 0; i < 32; i++) count_ones += v[i];
  endfunction
  int p = 1, q = 2, r;
  int arr [4] = '{4, 3, 2, 1};
  pair_t pr;
  initial begin
    r = add(1);
    r = add(1, 2);
    r = add(.x(1), .z(3));
    r = add(1, , 5);
    swap(p, q);
    r = peek(arr, 2);
    pr = mk(.b(2), .a(1));
    r = fact(5);
    twice(p, r);
    twice(.v(p), .w(r), .by(3));
    r = count_ones(32'hff);
  end
endmodule
