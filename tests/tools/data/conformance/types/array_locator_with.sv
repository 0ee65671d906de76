// Array locator, ordering and reduction methods with with-clauses, a named iterator and item.index.
module ty_locator_with;
  int a [6] = '{5, 3, 8, 3, 1, 9};
  int q [$];
  int idx [$];
  int n;
  string names [3] = '{"b", "a", "c"};
  initial begin
    q = a.find with (item > 4);
    idx = a.find_index with (item == 3);
    q = a.find_first(x) with (x < 4);
    idx = a.find_first_index with (item.index > 2);
    q = a.find_last with (item != 3);
    idx = a.find_last_index(e) with (e > 0);
    q = a.min();
    q = a.max with (item % 5);
    q = a.unique();
    idx = a.unique_index;
    n = a.sum() + a.product with (item > 2 ? item : 1);
    n = a.and() | a.or() ^ a.xor with (item + 1);
    a.reverse();
    a.sort();
    a.rsort with (item % 3);
    a.shuffle();
    names.sort with (item);
    n = a.sum with (int'(item.index == 0));
  end
endmodule
