// A parameterised FIFO class implementing two parameterised interface classes, storing in a
// queue bounded by its depth parameter; an interface class typedef with packed dimensions on
// its type parameter, used in return types through the specialisation's scope; a partial
// implementation left abstract.
interface class c46_put_if #(type PT = logic);
  pure virtual function void put(PT a);
endclass

interface class c46_get_if #(type GT = logic);
  pure virtual function GT get();
endclass

class c46_fifo #(type T = logic, int DEPTH = 1) implements c46_put_if #(T), c46_get_if #(T);
  T slots[$:DEPTH-1];
  virtual function void put(T a);
    slots.push_back(a);
  endfunction
  virtual function T get();
    get = slots.pop_front();
  endfunction
endclass

interface class c46_pair_if #(type E = logic);
  typedef E [1:0] pair_t;
  pure virtual function pair_t both();
endclass : c46_pair_if

interface class c46_pair_one_if #(type E = bit) extends c46_pair_if #(E);
  pure virtual function E one();
endclass

class c46_nibble_pair implements c46_pair_one_if #(logic [3:0]);
  virtual function c46_pair_if#(logic [3:0])::pair_t both();
    return {4'h1, 4'h2};
  endfunction
  virtual function logic [3:0] one();
    return 4'h1;
  endfunction
endclass

virtual class c46_half_pair implements c46_pair_one_if #(bit);
  pure virtual function bit one();
  virtual function c46_pair_if#(bit)::pair_t both();
    return 2'b10;
  endfunction
endclass

module c46_bq_top;
  c46_fifo #(byte, 4) f = new;
  c46_nibble_pair np = new;
  initial begin
    f.put(1);
    $display("%0d %h %0d", f.get(), np.both(), $size(f.slots));
  end
endmodule
