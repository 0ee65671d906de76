// Parameterised interface classes implemented together by a parameterised class, one with
// a body parameter read through a specialised scope; types and static members named through
// a typedef of a specialisation and through specialised class scopes; randomize with a
// restricted identifier list.
interface class cipt_put_if #(type T = int);
  pure virtual function void put(T t);
  parameter int DEPTH = 2;
endclass
interface class cipt_get_if #(type T = int);
  pure virtual function T get();
endclass
class cipt_pc #(type T = int, int W = 4);
  typedef T elem_t;
  typedef logic [W-1:0] word_t;
  static function int width(); return W; endfunction
  static elem_t zero;
endclass
typedef cipt_pc #(byte, 8) cipt_pcb_t;
class cipt_fifo #(type T = int) implements cipt_put_if #(T), cipt_get_if #(T);
  T items [$];
  virtual function void put(T t); items.push_back(t); endfunction
  virtual function T get(); return items.pop_front(); endfunction
  function int cap(); return cipt_put_if#(T)::DEPTH; endfunction
endclass
module cipt_top;
  cipt_pcb_t::elem_t e;
  cipt_pcb_t::word_t w;
  cipt_pc#(shortint)::word_t w4;
  int n, y;
  cipt_fifo #(cipt_pcb_t::elem_t) f = new;
  cipt_put_if #(byte) p;
  cipt_get_if #(byte) g;
  class cipt_holder;
    rand int x, y;
  endclass
  cipt_holder h = new;
  initial begin
    n = cipt_pcb_t::width() + cipt_pc#(int, 2)::width() + $bits(cipt_pcb_t::word_t);
    e = cipt_pcb_t::zero;
    p = f;
    g = f;
    p.put(e);
    e = g.get();
    n = f.cap();
    if (!h.randomize() with (x) { x < y; }) $error("r");
  end
endmodule
