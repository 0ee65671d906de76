module array_method_with_m;
  int q[$] = '{3, 1, 2}; int idx[$]; string names[int]; int a[5]; int k;
  typedef struct { int v; string n; } e_t;
  e_t es[$];
  initial begin
    idx = q.find_last_index with (item > 1);
    q = q.find_last(x) with (x < 3);
    q.sort(x) with (x * -1);
    es.sort with (item.v);
    idx = es.find_index(e) with (e.n == "a");
    $display(a.sum with (int'(item > 2)));
    if (names.first(k)) do $display(k); while (names.next(k));
    void'(names.last(k)); void'(names.prev(k));
    q = q.unique(x) with (x % 2); idx = q.unique_index;
    $display(q.min() , q.max(), q.size());
    $display(a.and(it) with (it | 1));
    q.insert(0, 9); q = q[0 +: 2]; q = q[$-1:$];
  end
endmodule
