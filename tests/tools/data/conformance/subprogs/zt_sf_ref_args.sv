// ref arguments bound to array elements, struct members and whole arrays; const ref for
// read-only access; output arguments of class handle types.
module zt_sf_ref_args;
  typedef struct { int count; int vals [4]; } acc_t;
  class item_c;
    int v;
    function new(int x = 0); v = x; endfunction
  endclass
  acc_t acc;
  int arr [8];
  int dq [$] = {3, 1, 2};
  item_c made;
  task automatic incr(ref int x, input int by = 1);
    x += by;
  endtask
  function automatic int total(const ref int a [$]);
    foreach (a[i]) total += a[i];
  endfunction
  function automatic int peek(const ref acc_t s);
    return s.vals[0] + s.count;
  endfunction
  function automatic void make(output item_c o, input int v);
    o = new(v);
  endfunction
  task automatic swap(ref int a, ref int b);
    int t = a;
    a = b;
    b = t;
  endtask
  initial begin
    incr(arr[2]);
    incr(acc.count, 5);
    incr(acc.vals[1]);
    swap(arr[0], arr[7]);
    swap(acc.vals[2], acc.count);
    arr[1] = total(dq) + peek(acc);
    make(made, 4);
    make(.v(1), .o(made));
  end
endmodule
