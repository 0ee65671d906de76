// Interface classes with parameters: one extending two others, a class implementing a
// specialisation and a parameterised class implementing one of its own parameter, a type
// parameter of an interface class used in its prototypes, and handles of each interface
// class type taking one object and calling through them.
interface class zr_ic_put #(type T = int);
  pure virtual function void put(T v);
endclass

interface class zr_ic_get #(type T = int);
  pure virtual function T get();
endclass

interface class zr_ic_both #(type T = int) extends zr_ic_put #(T), zr_ic_get #(T);
  pure virtual function int count();
endclass

class zr_ic_fifo #(type T = int) implements zr_ic_both #(T);
  T items [$];
  virtual function void put(T v); items.push_back(v); endfunction
  virtual function T get(); return items.pop_front(); endfunction
  virtual function int count(); return items.size(); endfunction
endclass

class zr_ic_bytes implements zr_ic_put #(byte);
  byte last;
  virtual function void put(byte v); last = v; endfunction
endclass

module zr_ic_user;
  zr_ic_fifo #(shortint) f = new;
  zr_ic_put #(shortint) p;
  zr_ic_get #(shortint) g;
  zr_ic_both #(shortint) b;
  zr_ic_bytes bs = new;
  zr_ic_put #(byte) pb;
  initial begin
    p = f;
    g = f;
    b = f;
    p.put(3);
    b.put(4);
    pb = bs;
    pb.put(8'h7);
    $display("%0d %0d %0d", g.get(), b.count(), bs.last);
  end
endmodule
