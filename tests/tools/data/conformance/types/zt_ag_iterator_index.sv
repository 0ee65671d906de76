// Iterator index queries in array method clauses (item.index and a named iterator's
// index), over fixed, dynamic, queue and multi-dimensional arrays; struct default member
// values in unpacked structs.
module zt_ag_iterator_index;
  typedef struct { int a = 1; int b = 2; logic [3:0] f; } cfg_t;
  int fx [5] = '{5, 4, 3, 2, 1};
  int dyn [] = '{7, 8, 9};
  int q [$] = {1, 1, 2, 3};
  int md [2][3];
  int idx [$];
  int found [$];
  cfg_t c;
  int n;
  initial begin
    idx = fx.find_index with (item > item.index);
    found = q.find(x) with (x == x.index);
    n = dyn.sum() with (item * item.index);
    n = q.sum(e) with (e.index < 2 ? e : 0);
    found = fx.find_first with (item.index == 3);
    idx = dyn.find_last_index(d) with (d.index > 0);
    n = md.sum() with (item.sum() with (item + item.index));
    c.f = 4'h3;
    n += c.a + c.b;
  end
endmodule
