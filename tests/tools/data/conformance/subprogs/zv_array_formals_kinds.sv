// Arrays as arguments: fixed two-dimensional formals given equal-shaped actuals of other
// ranges, dynamic and queue formals given fixed arrays, associative formals and returns of
// array typedefs, passed by value and by reference.
module zv_afk_top;
  typedef int mat_t [3:1][3:1];
  typedef int map_t [string];
  function automatic int trace(int a [3:1][3:1]);
    return a[1][1] + a[2][2] + a[3][3];
  endfunction
  function automatic int total(int d []);
    foreach (d[i]) total += d[i];
  endfunction
  function automatic int count_q(int q [$]);
    return q.size();
  endfunction
  function automatic map_t invert(map_t m);
    foreach (m[k]) invert[k] = -m[k];
  endfunction
  task automatic grow(ref int q [$], input int v);
    q.push_back(v);
  endtask
  int b [0:2][0:2];
  int fixed [4] = '{1, 2, 3, 4};
  int q [$];
  map_t m, neg;
  mat_t id;
  int r;
  initial begin
    foreach (b[i, j]) b[i][j] = i == j;
    r = trace(b) + total(fixed) + count_q(fixed);
    m["x"] = 3;
    neg = invert(m);
    grow(q, r);
    id = b;
    r += trace(id) + neg["x"];
    $display("%0d %p", r, q);
  end
endmodule
