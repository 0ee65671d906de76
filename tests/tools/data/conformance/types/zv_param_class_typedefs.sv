// A parameterised class's typedefs and static methods reached through specialisations, by
// typedef, with defaults taken, named parameter overrides and in constant expressions.
module zv_pct_top;
  class C #(type T = int, int N = 2);
    T data [N];
    typedef T arr_t [N];
    static function int width(); return $bits(T) * N; endfunction
  endclass
  typedef C#(byte, 4) cb_t;
  typedef C#(.N(3)) cn_t;
  cb_t::arr_t x;
  C#(shortint)::arr_t y;
  int w = C#(logic [4:0], 3)::width();
  int w2 = cb_t::width();
  localparam int L = $bits(cb_t::arr_t);
  initial begin
    cn_t h = new;
    h.data[0] = 1;
    $display("%0d %0d %0d %0d", w, w2, L, $bits(y));
  end
endmodule
