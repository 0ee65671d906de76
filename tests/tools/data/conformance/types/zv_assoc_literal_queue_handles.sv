// Associative array literals with int and string keys and a default, dynamic arrays made by
// new in declarations, unpacked concatenation of arrays, and array methods over assoc arrays
// and queues of class handles with 'with' on members.
module zv_alq_top;
  class obj; int f; function new(int v = 0); f = v; endfunction endclass
  int aa[int] = '{1:2, 3:4, default: 0};
  string sa[string] = '{"a": "x", "b": "y"};
  int d[] = new[4];
  int e[] = new[2]('{5, 6});
  int fx[4] = {1, 2, 3, 4};
  int q[$] = {1, 2};
  obj objs[$];
  int byobj[obj];
  int r[$];
  int s;
  initial begin
    int two [2] = '{7, 8};
    fx = {two, two};
    q = {q, q};
    q = {q[1:$], q[0]};
    r = aa.find with (item > 2);
    r = aa.find_index with (item.index > 1);
    s = aa.sum() with (item * 2);
    begin obj t1 = new(3); objs.push_back(t1); end
    objs.push_back(null);
    objs.sort(x) with (x.f);
    objs = objs.find(o) with (o.f > 1);
    byobj[objs[0]] = 1;
    s = $size(q) + q.size + d.size();
    r = aa.unique();
    d = new[3](fx);
    $display("%p %p %0d", r, q, s);
  end
endmodule
