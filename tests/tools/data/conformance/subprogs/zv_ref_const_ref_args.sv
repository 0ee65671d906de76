// ref and const ref arguments of scalars, arrays, queues, structs and class handles, updates
// seen by the caller, a ref argument in a task with timing, and automatic subprograms.
module zv_rcr_top;
  typedef struct { int a; } s_t;
  class obj; int v; endclass
  function automatic void bump(ref int x, ref int arr[4], ref int q[$]);
    x++;
    arr[0] = x;
    q.push_back(x);
  endfunction
  function automatic int total(const ref int arr[4], const ref s_t s);
    total = s.a;
    foreach (arr[i]) total += arr[i];
  endfunction
  task automatic wait_set(ref logic flag, ref obj o);
    #1 flag = 1;
    o.v = 2;
  endtask
  int x, arr[4], q[$], t;
  s_t s = '{5};
  logic flag;
  obj o = new;
  initial begin
    bump(x, arr, q);
    bump(.q(q), .arr(arr), .x(x));
    t = total(arr, s);
    wait_set(flag, o);
    $display("%0d %p %0d %b %0d", x, q, t, flag, o.v);
  end
endmodule
