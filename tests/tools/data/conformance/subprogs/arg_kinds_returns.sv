// Subprogram formals of every kind: directions inherited along the list, ref and const ref,
// unpacked array and queue formals, defaults that use earlier formals, named and positional
// arguments with skipped defaults, and return types of typedefs, arrays and structs.
module sb_arg_kinds;
  typedef int arr3_t [3];
  typedef struct { int a; int b; } pair_t;
  function automatic arr3_t triple(input int v, int w = v + 1, output int o);
    o = v * w;
    return '{v, w, o};
  endfunction
  function automatic pair_t swap(const ref pair_t p);
    return '{p.b, p.a};
  endfunction
  function automatic int total(input int q [$], ref int count);
    count = q.size();
    return q.sum();
  endfunction
  task automatic fill(output int d [4], input int seed = 1, inout int step);
    foreach (d[i]) d[i] = seed + i * step;
    step++;
  endtask
  arr3_t t;
  pair_t p = '{1, 2};
  int o, c, s = 1, d [4];
  initial begin
    t = triple(2, , o);
    t = triple(.v(3), .o(o));
    p = swap(p);
    o = total('{1, 2, 3}, c);
    fill(d, , s);
    fill(.d(d), .step(s), .seed(5));
  end
endmodule
