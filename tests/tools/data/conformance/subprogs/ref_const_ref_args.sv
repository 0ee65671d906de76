// ref and const ref arguments of scalars, arrays and queues, modified in place by an automatic task.
module sp_ref_args;
  task automatic grow(ref int q [$], input int v);
    q.push_back(v);
  endtask
  function automatic int total(const ref int a [4]);
    total = 0;
    foreach (a[i]) total += a[i];
  endfunction
  function automatic void swap(ref int x, ref int y);
    int t = x;
    x = y;
    y = t;
  endfunction
  int q [$];
  int a [4] = '{1, 2, 3, 4};
  int p = 1, r = 2, n;
  initial begin
    grow(q, 7);
    n = total(a);
    swap(p, r);
  end
endmodule
