// Array reduction, ordering and locator methods with and without with clauses, on fixed,
// dynamic, queue and associative arrays, and with an iterator named in the call.
module ty_array_with;
  int fa [6] = '{5, 3, 9, 1, 7, 3};
  int da [];
  int q [$];
  int aa [string];
  int r;
  int idx [$];
  initial begin
    r = fa.sum();
    r = fa.sum() with (item * 2);
    r = fa.product() with (item + 1);
    r = fa.and();
    r = fa.or() with (item & 4'hf);
    r = fa.xor(x) with (x + 1);
    q = fa.min();
    q = fa.max() with (item % 5);
    q = fa.unique();
    q = fa.unique() with (item % 3);
    idx = fa.unique_index();
    q = fa.find(e) with (e > 3);
    idx = fa.find_index with (item == 3);
    q = fa.find_first with (item > 4);
    idx = fa.find_first_index(v) with (v < 4);
    q = fa.find_last with (item > 4);
    idx = fa.find_last_index with (item == 3);
    fa.sort();
    fa.rsort();
    fa.sort(x) with (x % 4);
    fa.rsort with (item);
    fa.shuffle();
    fa.reverse();
    da = new [4];
    da.sort();
    r = da.size();
    da.delete();
    aa["a"] = 1;
    q = aa.find with (item > 0);
    r = q.sum with (int'(item.index));
  end
endmodule
