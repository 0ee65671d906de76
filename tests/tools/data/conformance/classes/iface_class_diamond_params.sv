// Interface classes joined in a diamond over parameterised bases, a class implementing the
// join, and handles of each interface taken from one object and compared.
interface class r44_id_get #(type T = int);
  pure virtual function T get();
endclass
interface class r44_id_put #(type T = int);
  pure virtual function void put(T v);
endclass
interface class r44_id_cell #(type T = int) extends r44_id_get #(T), r44_id_put #(T);
  typedef T value_t;
endclass
class r44_id_reg #(type T = byte) implements r44_id_cell #(T);
  local T v;
  virtual function T get();
    return v;
  endfunction
  virtual function void put(T v);
    this.v = v;
  endfunction
endclass
module r44_id_top;
  r44_id_reg #(shortint) r = new();
  r44_id_get #(shortint) g;
  r44_id_put #(shortint) p;
  r44_id_cell #(shortint) c;
  r44_id_cell #(shortint)::value_t x;
  initial begin
    c = r;
    g = c;
    p = r;
    p.put(16'sd5);
    x = g.get();
    if ($cast(c, g) && c == r) x++;
  end
endmodule
