// Iterator index queries in 'with' clauses: item.index compared with the element, a string
// key of an associative array compared and taking a string method, as the value of min and
// of reductions, and unique with a 'with' expression.
module zv_iiq_top;
  int arr [5] = '{0, 5, 2, 3, 9};
  int aa [string] = '{"k": 1, "z": 2};
  int q [$];
  string keys [$];
  int s;
  initial begin
    q = arr.find with (item == item.index);
    keys = aa.find_index with (item.index == "k");
    q = arr.unique() with (item % 3);
    q = arr.min() with (item.index);
    s = arr.and() with (item | 1);
    s = arr.xor with (item.index);
    s = aa.sum with (item.index.len());
    $display("%p %p %0d", q, keys, s);
  end
endmodule
