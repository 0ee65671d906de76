// Array manipulation methods with and without 'with': locators, min/max, unique, ordering,
// reductions with a 'with' that widens, item.index, and a named iterator argument.
module zv_amw_top;
  int a[6] = '{3, 1, 4, 1, 5, 9};
  int d[] = '{2, 7, 1};
  int q[$], iq[$];
  byte bytes[4] = '{8'd200, 8'd100, 8'd50, 8'd1};
  longint total;
  initial begin
    q = a.find with (item > 2);
    iq = a.find_index with (item == 1);
    q = a.find_first with (item > 3);
    iq = a.find_first_index(x) with (x == 4);
    q = a.find_last(e) with (e < 5);
    iq = a.find_last_index with (item.index > 2);
    q = a.min();
    q = a.max with (item % 5);
    q = a.unique();
    iq = a.unique_index with (item);
    d.reverse();
    d.sort();
    d.rsort with (item % 3);
    d.shuffle();
    total = a.sum() + a.product() + a.and() + a.or() + a.xor();
    total = bytes.sum with (int'(item));
    total = a.sum with (item.index * item);
    total = a.sum(v) with (v > 2 ? v : 0);
    $display("%p %p %0d %p", q, iq, total, d);
  end
endmodule
