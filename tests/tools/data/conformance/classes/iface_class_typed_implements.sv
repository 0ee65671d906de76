// mode: sv2012
// Parameterised interface classes where one's type parameter specialises another in its extends, and a class implementing both.
module ze_ifc_typed;
  interface class put_if #(type T = int);
    pure virtual function void put(T t);
  endclass
  interface class get_if #(type T = int);
    pure virtual function T get();
  endclass
  interface class chan_if #(type E = byte, type X = E) extends put_if #(E), get_if #(X);
    pure virtual function int size();
  endclass
  class fifo_c #(type E = byte) implements chan_if #(E);
    E q [$];
    virtual function void put(E t); q.push_back(t); endfunction
    virtual function E get(); return q.pop_front(); endfunction
    virtual function int size(); return q.size(); endfunction
  endclass
  fifo_c #(shortint) f = new;
  put_if #(shortint) p;
  initial begin
    p = f;
    p.put(5);
    $display(f.size(), f.get());
  end
endmodule
