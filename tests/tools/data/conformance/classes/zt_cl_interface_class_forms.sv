// Interface classes: extending several interface classes, parameterised ones implemented
// through specialisations and typedefs, a class implementing and extending at once, and
// handles of interface class type assigned objects and cast back.
module zt_cl_interface_class_forms;
  interface class put_ic #(type T = int);
    pure virtual function void put(T v);
  endclass
  interface class get_ic #(type T = int);
    pure virtual function T get();
  endclass
  interface class chan_ic #(type T = int) extends put_ic #(T), get_ic #(T);
    pure virtual function int depth();
  endclass
  interface class reset_ic #(int N = 0);
    pure virtual function void clear(int keep = N);
  endclass
  typedef reset_ic #(1) reset1_t;
  typedef put_ic #(int) int_put_t;
  class base_c;
    int count;
  endclass
  class fifo_c extends base_c implements chan_ic #(int), reset1_t, int_put_t;
    int q [$];
    virtual function void put(int v); q.push_back(v); count++; endfunction
    virtual function int get(); return q.pop_front(); endfunction
    virtual function int depth(); return q.size(); endfunction
    virtual function void clear(int keep = 1); while (q.size() > keep) void'(q.pop_back()); endfunction
  endclass
  fifo_c f = new;
  put_ic #(int) p;
  chan_ic #(int) c;
  fifo_c back;
  reset1_t r;
  int n;
  initial begin
    p = f;
    c = f;
    p.put(3);
    n = c.get() + c.depth();
    if ($cast(back, p)) n += back.count;
    r = f;
    r.clear();
  end
endmodule
