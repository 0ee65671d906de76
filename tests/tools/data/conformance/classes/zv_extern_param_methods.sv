// Methods of parameterised classes declared extern and defined outside with the class
// scope, returning the type parameter and a nested typedef.
class zv_ext_fifo #(type T = int, int DEPTH = 4);
  typedef T slots_t[DEPTH];
  local slots_t slots;
  local int wr, rd;
  extern function void push(T v);
  extern function T pop();
  extern function slots_t snapshot();
  extern static function int depth();
endclass

function void zv_ext_fifo::push(T v);
  slots[wr % DEPTH] = v;
  wr++;
endfunction

function zv_ext_fifo::T zv_ext_fifo::pop();
  T v = slots[rd % DEPTH];
  rd++;
  return v;
endfunction

function zv_ext_fifo::slots_t zv_ext_fifo::snapshot();
  return slots;
endfunction

function int zv_ext_fifo::depth();
  return DEPTH;
endfunction

module zv_ext_user;
  zv_ext_fifo #(byte, 2) f = new();
  initial begin
    f.push(5);
    $display("%0d %0d %0d", f.pop(), zv_ext_fifo#(byte, 2)::depth(), $size(f.snapshot()));
  end
endmodule
