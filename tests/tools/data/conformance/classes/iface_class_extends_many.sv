// An interface class extending two others, a class implementing it while extending a base, and
// a handle of each interface type holding the object.
module cls_iface_extends_many;
  interface class putter #(type T = int);
    pure virtual function void put(T v);
  endclass
  interface class getter #(type T = int);
    pure virtual function T get();
  endclass
  interface class channel #(type T = int) extends putter #(T), getter #(T);
    pure virtual function bit empty();
  endclass
  virtual class store;
    int data [$];
    pure virtual function int size();
  endclass
  class fifo extends store implements channel #(int);
    virtual function void put(int v); data.push_back(v); endfunction
    virtual function int get(); return data.pop_front(); endfunction
    virtual function bit empty(); return data.size() == 0; endfunction
    virtual function int size(); return data.size(); endfunction
  endclass
  fifo f;
  putter #(int) p;
  getter #(int) g;
  channel #(int) ch;
  initial begin
    f = new;
    p = f;
    g = f;
    ch = f;
    p.put(4);
    if (!ch.empty()) $display("%0d", g.get());
  end
endmodule
