// Array methods over arrays whose elements are arrays: reductions and locators of a
// two-dimensional array and a queue of queues, with 'with' clauses calling the element's own
// methods.
module zv_aoa_top;
  int m2 [2][3];
  int q [$][$];
  int s;
  int rows [$];
  initial begin
    s = m2.sum with (item.sum());
    s = q.sum with (item.size());
    rows = m2.find_index with (item.sum() > 2);
  end
endmodule
