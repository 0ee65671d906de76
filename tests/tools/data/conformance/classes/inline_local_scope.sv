module cl_inline_scope_params;
  class Item;
    rand int x;
    int limit = 5;
    function bit try_it(int limit);
      return randomize() with { x < local::limit; x > this.limit - 10; };
    endfunction
  endclass
  class Gen #(type T = Item);
    static int made;
    T obj;
    function T make(); obj = new; made++; return obj; endfunction
  endclass
  Item it;
  Gen #(Item) g;
  int y = 3, n;
  initial begin
    g = new;
    it = g.make();
    void'(it.randomize() with { x == local::y; });
    n = Gen#(Item)::made;
    n = it.try_it(4);
  end
endmodule
