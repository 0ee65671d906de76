// Queues and dynamic arrays mixed with unpacked arrays: assigned from each other, sliced,
// compared, passed to functions by value and by ref, resized with new[] keeping values.
module zs_qd_top;
  int q [$] = '{1, 2, 3};
  int d [];
  int f [3];
  int total;
  function automatic int sum(int v [$]);
    int s = 0;
    foreach (v[i]) s += v[i];
    return s;
  endfunction
  function automatic void grow(ref int v []);
    v = new[v.size() + 1](v);
  endfunction
  initial begin
    d = q;
    f = d[0:2];
    d = new[5](d);
    grow(d);
    q = {q, d[4:5], f};
    q = q[1:$];
    total = sum(q) + sum(d) + sum(f);
    if (q[0:1] == d[1:2] || f == q[0:2]) total++;
    d = {};
    q.delete();
  end
endmodule
