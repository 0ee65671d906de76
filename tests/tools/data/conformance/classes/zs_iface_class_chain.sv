// Interface classes extending several others: constants and types reached through each
// class scope, parameterised interface classes, a class implementing two of them and
// extending a base, casts between the handles.
interface class zs_ic_put #(type T = int);
  pure virtual function void put(T v);
endclass
interface class zs_ic_get #(type T = int);
  typedef T item_t;
  pure virtual function T get();
endclass
interface class zs_ic_both #(type T = int) extends zs_ic_put #(T), zs_ic_get #(T);
  localparam int DEPTH = 4;
  pure virtual function bit full();
endclass
class zs_ic_base;
  int n;
endclass
class zs_ic_fifo extends zs_ic_base implements zs_ic_both #(byte);
  byte q [$];
  virtual function void put(byte v); q.push_back(v); n++; endfunction
  virtual function byte get(); return q.pop_front(); endfunction
  virtual function bit full(); return q.size() >= zs_ic_both#(byte)::DEPTH; endfunction
endclass

module zs_ic_top;
  zs_ic_fifo f = new;
  zs_ic_put #(byte) p;
  zs_ic_get #(byte) g;
  zs_ic_get #(byte)::item_t it;
  initial begin
    p = f;
    p.put(8'd5);
    if ($cast(g, p)) it = g.get();
    $display("%0d %0d", it, zs_ic_both#(int)::DEPTH);
  end
endmodule
