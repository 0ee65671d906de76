module sp_functions;
  typedef struct { int a, b; } pair_t;
  typedef logic [7:0] byte_t;
  function automatic int add(int a, int b = 1);
    return a + b;
  endfunction
  function automatic void inc(ref int x, input int by = 1);
    x += by;
  endfunction
  function automatic int sum_arr(const ref int arr [4]);
    int s = 0;
    foreach (arr[i]) s += arr[i];
    return s;
  endfunction
  function pair_t mk(int a, int b);
    mk.a = a;
    mk.b = b;
  endfunction
  function byte_t [1:0] two();
    return 16'h1234;
  endfunction
  function automatic int fact(int n);
    if (n <= 1) return 1;
    return n * fact(n - 1);
  endfunction
  function int counter();
    static int c = 0;
    c++;
    return c;
  endfunction
  function void outs(output int o1, output logic [3:0] o2, inout int io);
    o1 = 1; o2 = 4'h2; io++;
  endfunction
  function logic signed [15:0] sgn(input logic [7:0] x);
    sgn = $signed(x);
  endfunction
  int v, w, arr [4];
  logic [3:0] nib;
  pair_t p;
  initial begin
    v = add(1);
    v = add(1, 2);
    v = add(.b(3), .a(4));
    v = add(.a(4));
    inc(v);
    inc(.x(v), .by(2));
    w = sum_arr(arr);
    p = mk(1, 2);
    v = fact(5);
    v = counter();
    outs(v, nib, w);
    void'(add(1, 2));
    nib = two();
  end
endmodule
