// Virtual methods of parameterised bases overridden in classes extending specialisations:
// formal and return types given by the parameter, typedefs of the parameter, and abstract
// classes leaving pure methods to a concrete class further down.
package zt_ovp_pkg;
  typedef logic [15:0] half_t;
endpackage

module zt_ovp_top;
  import zt_ovp_pkg::*;
  virtual class codec_c #(type T = int, int N = 4);
    typedef T item_t;
    pure virtual function T encode(T v, int shift = N);
    pure virtual function void load(item_t items [$]);
    virtual function int width(); return $bits(T); endfunction
  endclass
  virtual class half_codec_c extends codec_c #(half_t, 2);
    virtual function half_t encode(half_t v, int shift = 2); return v << shift; endfunction
  endclass
  class full_codec_c extends half_codec_c;
    half_t store [$];
    virtual function void load(half_t items [$]); store = items; endfunction
    virtual function int width(); return 2 * super.width(); endfunction
  endclass
  class byte_codec_c extends codec_c #(byte);
    virtual function byte encode(byte v, int shift = 4); return v >>> shift; endfunction
    virtual function void load(item_t items [$]); endfunction
  endclass
  full_codec_c f = new;
  byte_codec_c b = new;
  codec_c #(half_t, 2) h;
  int n;
  initial begin
    h = f;
    n = h.encode(16'h0f) + h.width() + b.encode(8'sd64);
    f.load({16'h1, 16'h2});
  end
endmodule
