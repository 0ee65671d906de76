typedef class class_singleton_lst;
class class_singleton_elem #(type T = int); T v; class_singleton_lst owner; endclass
class class_singleton_lst;
  class_singleton_elem #(int) items[$];
  local static class_singleton_lst inst;
  const int cap;
  function new(int c = 4); cap = c; endfunction
  static function class_singleton_lst get(); if (inst == null) inst = new(); return inst; endfunction
  function void add(int x); class_singleton_elem #(int) e = new; e.v = x; e.owner = this; items.push_back(e); endfunction
  function int total(); total = 0; foreach (items[i]) total += items[i].v; endfunction
  task automatic wait_n(int n); repeat (n) #1; endtask
endclass
class class_singleton_rnd;
  rand int a; int lim = 5;
  function void go(int lim); void'(randomize() with { a < local::lim; a > lim; }); endfunction
  function void go2(); void'(this.randomize(a)); endfunction
endclass
module class_singleton_m;
  initial begin
    class_singleton_lst::get().add(3);
    $display(class_singleton_lst::get().total(), class_singleton_lst::get().items[0].v);
    begin automatic class_singleton_rnd r = new; r.go(1); end
  end
endmodule
