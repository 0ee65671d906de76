// Array methods with a named iterator over queues of handles and of ints, whose with clauses
// also read a variable called item from around the call (the iterator is the named one), and
// class methods that share names with array methods.
class r44_ni_entry;
  int v;
  int item;
  function int size();
    return v;
  endfunction
endclass
module r44_ni_top;
  r44_ni_entry ls [$];
  int q [$] = {4, 1, 3};
  int item = 2, n;
  initial begin
    r44_ni_entry e0 = new();
    ls.push_back(e0);
    ls = ls.find(e) with (e.v > item);
    ls = ls.find(e) with (e.size() > item && e.item == item);
    q = q.find(x) with (x > item && x.index != item);
    n = q.sum(x) with (x * item);
    q = q.find with (item > 1);
  end
endmodule
