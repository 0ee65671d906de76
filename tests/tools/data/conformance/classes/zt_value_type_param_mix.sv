// A class whose type parameter's default depends on a value parameter, specialised by
// position, by name and with one default left; its typedefs used through each specialisation.
package c46_mix_pkg;
  class packer #(int N = 4, type T = logic [N-1:0], bit MSB_FIRST = 1);
    typedef T lane_t;
    typedef T lanes_t[2];
    static function int bits();
      return $bits(T);
    endfunction
    static function T pick(lanes_t l);
      return MSB_FIRST ? l[0] : l[1];
    endfunction
  endclass

  typedef packer #(8) p8;
  typedef packer #(.T(byte), .MSB_FIRST(0)) pbyte;
endpackage

module c46_mix_top;
  import c46_mix_pkg::*;
  p8::lanes_t l = '{8'ha5, 8'h5a};
  pbyte::lane_t b = -1;
  initial $display("%0d %0d %0d %h %0d", p8::bits(), pbyte::bits(), packer #(3)::bits(), p8::pick(l), b);
endmodule
