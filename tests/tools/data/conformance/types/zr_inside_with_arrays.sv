// inside with arrays and ranges, array methods whose with clauses give other types, locator
// results assigned to queues of the element and of the index type, and foreach over
// multi-dimensional, associative and dynamic arrays.
module zr_iw_top;
  int vals [6] = '{4, 9, 1, 7, 7, 3};
  int set [$] = '{1, 3, 5};
  int tbl [string] = '{"a": 1, "b": 2};
  logic [3:0] mat [2][3];
  real rq [$];
  int found [$];
  int where_at [$];
  string keys [$];
  int total;
  bit big;
  initial begin
    big = 7 inside {set, [6:8], vals};
    if (vals[0] inside {set}) total = 1;
    found = vals.find with (item inside {[2:8]});
    where_at = vals.find_index with (item > 5);
    found = vals.unique();
    total = vals.sum with (int'(item > 4));
    big = vals.or with (item[0]);
    rq = '{1.5, 2.5};
    total += int'(rq.sum with (item * 2.0));
    keys = tbl.find_index with (item > 1);
    foreach (mat[i, j]) mat[i][j] = 4'(i + j);
    foreach (mat[i]) total += mat[i].sum with (int'(item));
    foreach (tbl[k]) total += tbl[k] + k.len();
    foreach (set[i]) set[i] *= 2;
    $display("%0d %b %p %p %p", total, big, found, where_at, keys);
  end
endmodule
