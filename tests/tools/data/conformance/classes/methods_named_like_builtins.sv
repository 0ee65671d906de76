// Class methods and properties named like the built-in methods of arrays, strings, processes
// and covergroups (size, sum, find, delete, exists, first, len, status, sample, start, item,
// index), called through handles and queue elements, next to the built-in ones; a class named
// like its package.
package r44_e4_foo;
  class r44_e4_foo;
    int v;
    static function r44_e4_foo make(); r44_e4_foo f = new(); return f; endfunction
  endclass
endpackage
class r44_e4_list;
  int q [$];
  int item;
  int index;
  string name = "l";
  function int size(); return q.size(); endfunction
  function int sum(); return q.sum(); endfunction
  function int min(int floor = 0); int m [$] = q.min(); return m.size() ? m[0] : floor; endfunction
  function void sort(bit down = 0); if (down) q.rsort(); else q.sort(); endfunction
  function int find(int v); foreach (q[i]) if (q[i] == v) return i; return -1; endfunction
  function void reverse(); q.reverse(); endfunction
  function void delete(int i = -1); if (i < 0) q.delete(); else q.delete(i); endfunction
  function bit exists(int v); return find(v) >= 0; endfunction
  function int num(); return q.size(); endfunction
  function void insert(int i, int v); q.insert(i, v); endfunction
  function int pop_front(); return q.pop_front(); endfunction
  function void push_back(int v); q.push_back(v); endfunction
  function string first(); return name; endfunction
  function int len(); return name.len(); endfunction
  task start(); endtask
  task stop(); endtask
  function void sample(int v); item = v; endfunction
  function int status(); return index; endfunction
  function int triggered(); return 0; endfunction
endclass
module r44_e4_m;
  r44_e4_list l = new();
  r44_e4_list ls [$];
  r44_e4_foo::r44_e4_foo f;
  int n, item, index;
  int q [$] = {3, 1, 2};
  initial begin
    f = r44_e4_foo::r44_e4_foo::make();
    l.push_back(3);
    l.insert(0, 5);
    l.sort(1);
    l.reverse();
    n = l.size() + l.sum() + l.min() + l.find(3) + l.num() + l.pop_front() + l.len() + l.status() + l.triggered();
    if (l.exists(5)) l.delete(0);
    l.delete();
    l.sample(2);
    l.start();
    l.stop();
    n += l.item + l.index + l.first().len();
    ls.push_back(l);
    n += ls[0].size() + ls.size();
    item = 1; index = 2;
    q = q.find(x) with (x > index);
    n = q.sum() with (item * 2);
    ls = ls.find(e) with (e.size() > item && e.item == index);
  end
endmodule
