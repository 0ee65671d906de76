// Functions returning structs, unpacked arrays, queues and dynamic arrays: the function's
// name used as a variable with members and elements, and return with patterns.
module zt_sf_return_aggregates;
  typedef struct { int a; int b; } pr_t;
  typedef int arr_t [4];
  typedef int q_t [$];
  typedef byte dyn_t [];
  function automatic pr_t mk(int x);
    mk.a = x;
    mk.b = x * 2;
  endfunction
  function automatic arr_t ramp(int start);
    foreach (ramp[i]) ramp[i] = start + i;
  endfunction
  function automatic q_t evens(int n);
    for (int i = 0; i < n; i += 2) evens.push_back(i);
  endfunction
  function automatic dyn_t zeros(int n);
    zeros = new[n];
    return zeros;
  endfunction
  function automatic pr_t swap(pr_t p); return '{p.b, p.a}; endfunction
  pr_t p;
  arr_t a;
  q_t q;
  dyn_t d;
  initial begin
    p = mk(3);
    p = swap(mk(1));
    a = ramp(10);
    q = evens(7);
    d = zeros(5);
  end
endmodule
