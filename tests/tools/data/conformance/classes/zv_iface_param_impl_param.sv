// Parameterised interface classes implemented by parameterised classes, with the type
// argument passed through from the implementing class.
module zv_iface_params;
  interface class sink #(type T = int);
    pure virtual function void put(T v);
    pure virtual function int count();
  endclass

  interface class source #(type T = int);
    pure virtual function T get();
  endclass

  class pipe #(type T = logic [7:0]) implements sink #(T), source #(T);
    T q[$];
    virtual function void put(T v);
      q.push_back(v);
    endfunction
    virtual function int count();
      return q.size();
    endfunction
    virtual function T get();
      return q.pop_front();
    endfunction
  endclass

  pipe #(int) p = new();
  sink #(int) s;
  source #(int) o;
  initial begin
    s = p;
    o = p;
    s.put(7);
    $display("%0d %0d", s.count(), o.get());
  end
endmodule
