module cl_iface_multi;
  interface class Putter #(type T = int);
    pure virtual function void put(T v);
  endclass
  interface class Getter #(type T = int);
    pure virtual function T get();
  endclass
  interface class Channel #(type T = int) extends Putter #(T), Getter #(T);
    pure virtual function int size();
  endclass
  class Fifo #(type T = int) implements Channel #(T);
    T q [$];
    virtual function void put(T v); q.push_back(v); endfunction
    virtual function T get(); return q.pop_front(); endfunction
    virtual function int size(); return q.size(); endfunction
  endclass
  class Base; int id; endclass
  class Both extends Base implements Putter #(bit), Getter #(bit);
    bit last;
    virtual function void put(bit v); last = v; endfunction
    virtual function bit get(); return last; endfunction
  endclass
  Fifo #(int) f;
  Channel #(int) ch;
  Putter #(bit) p;
  Both b;
  int n;
  initial begin
    f = new;
    ch = f;
    ch.put(3);
    n = ch.get() + ch.size();
    b = new;
    p = b;
    p.put(1'b1);
  end
endmodule
