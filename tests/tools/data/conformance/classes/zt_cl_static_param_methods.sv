// Static methods and properties of parameterised classes called through specialisations,
// typedefs of specialisations, and class-scoped types used outside.
module zt_cl_static_param_methods;
  class reg_c #(int W = 8, type T = logic [W-1:0]);
    typedef T word_t;
    static int created;
    static function T ones(); return '1; endfunction
    static function int width(); return W; endfunction
    function new(); created++; endfunction
  endclass
  typedef reg_c #(16) r16_t;
  typedef reg_c #(.T(byte)) rb_t;
  r16_t::word_t w;
  reg_c#(4)::word_t nib;
  rb_t b = new;
  int n;
  initial begin
    w = r16_t::ones();
    nib = reg_c#(4)::ones();
    n = r16_t::width() + reg_c#()::width() + rb_t::created;
    n += reg_c#(.W(2))::width();
    n += b.width();
  end
endmodule
