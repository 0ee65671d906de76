module ty_array_methods;
  int a [] = '{5, 3, 8, 1};
  int q [$];
  int idx [$];
  int s;
  initial begin
    q = a.find with (item > 2);
    idx = a.find_index with (item == 3);
    q = a.find_first with (item > 4);
    idx = a.find_first_index(x) with (x < 4);
    q = a.find_last with (item > 0);
    idx = a.find_last_index with (item > 0);
    q = a.min();
    q = a.max();
    q = a.unique();
    idx = a.unique_index();
    a.sort();
    a.rsort();
    a.reverse();
    a.shuffle();
    a.sort with (item % 3);
    s = a.sum();
    s = a.product();
    s = a.and();
    s = a.or();
    s = a.xor();
    s = a.sum with (int'(item > 2));
  end
endmodule
