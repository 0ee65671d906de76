interface class interface_class_chain_put_if #(type T = int); pure virtual function void put(T t); endclass
interface class interface_class_chain_get_if #(type T = int); pure virtual function T get(); endclass
interface class interface_class_chain_pg_if #(type T = int) extends interface_class_chain_put_if #(T), interface_class_chain_get_if #(T); endclass
class interface_class_chain_fifo #(type T = int) implements interface_class_chain_pg_if #(T);
  T q[$];
  virtual function void put(T t); q.push_back(t); endfunction
  virtual function T get(); return q.pop_front(); endfunction
endclass
virtual class interface_class_chain_partial implements interface_class_chain_put_if #(byte); pure virtual function void put(byte t); endclass
module interface_class_chain_m; interface_class_chain_fifo #(byte) f = new; interface_class_chain_put_if #(byte) p; initial begin p = f; p.put(1); end endmodule
