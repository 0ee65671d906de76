// Formals passed by reference and by const reference in automatic subprograms, defaults that
// name other formals and module items, calls binding by name in any order, calls leaving
// defaulted formals out by position and by name, and empty parentheses.
module mw_ref_named_defaults;
  int base = 10;
  int arr [8];
  function automatic int clampi(int v, int lo = 0, int hi = base + lo);
    return v < lo ? lo : v > hi ? hi : v;
  endfunction
  function automatic void bump(ref int x, input int by = 1);
    x += by;
  endfunction
  function automatic int sum(const ref int a [8], input int upto = 8);
    int s = 0;
    for (int i = 0; i < upto; i++) s += a[i];
    return s;
  endfunction
  task automatic fill(ref int a [8], input int v = 0, input int step = 1);
    foreach (a[i]) a[i] = v + i * step;
  endtask
  function automatic int three(int a = 1, int b = 2, int c = 3);
    return a * 100 + b * 10 + c;
  endfunction
  initial begin
    int x = 5;
    fill(arr);
    fill(arr, 2);
    fill(.step(3), .a(arr));
    fill(arr, , 4);
    bump(x);
    bump(.by(2), .x(x));
    bump(arr[3], 7);
    x = clampi(x) + clampi(.hi(20), .v(x)) + clampi(x, , 3);
    x = sum(arr) + sum(.upto(4), .a(arr));
    x = three() + three(, , 9) + three(.c(0)) + three(7);
  end
endmodule
