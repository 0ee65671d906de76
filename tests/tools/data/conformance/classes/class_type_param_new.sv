// A class parameterised by a class type that constructs and calls through the parameter,
// specialised with a base and a derived class, and handle arrays made with new[] and filled.
module cls_type_param_new;
  class base;
    virtual function int weight(); return 1; endfunction
  endclass
  class heavy extends base;
    virtual function int weight(); return 5; endfunction
  endclass
  class pool #(type T = base, int N = 2);
    T items [];
    function new();
      items = new[N];
      foreach (items[i]) items[i] = new();
    endfunction
    function int total();
      foreach (items[i]) total += items[i].weight();
    endfunction
  endclass
  pool #() light_pool;
  pool #(heavy, 3) heavy_pool;
  base extra [$];
  int n;
  initial begin
    light_pool = new;
    heavy_pool = new;
    extra.push_back(heavy_pool.items[0]);
    n = light_pool.total() + heavy_pool.total() + extra[0].weight();
  end
endmodule
