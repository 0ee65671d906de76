// Derived objects stored into queues, arrays and associative arrays of a base class, and returned as the base class.
module cl_derived_store;
  class base_c; endclass
  class der_c extends base_c; endclass
  base_c q [$];
  base_c arr [2];
  base_c by_key [string];
  der_c x;
  function base_c make();
    der_c d = new;
    return d;
  endfunction
  function void take(base_c h); q.push_back(h); endfunction
  initial begin
    x = new;
    q.push_back(x);
    q = {q, x};
    arr = '{x, null};
    by_key["k"] = x;
    take(x);
    arr[1] = make();
  end
endmodule
