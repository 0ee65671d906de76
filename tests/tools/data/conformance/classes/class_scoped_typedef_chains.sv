// Types reached through specialisations named by typedefs: a member type of a specialised class,
// a typedef of a specialisation inside another class, and casts and sizes over those types.
package r44_ct_pkg;
  class r44_ct_box #(int W = 8, type E = logic [W-1:0]);
    typedef E elem_t;
    typedef elem_t pair_t [2];
    localparam int BITS = $bits(E);
    elem_t items [$];
    static function int width();
      return BITS;
    endfunction
  endclass
  typedef r44_ct_box #(16) r44_ct_box16;
  class r44_ct_user;
    typedef r44_ct_box #(4, bit [3:0]) nib_box_t;
    nib_box_t::elem_t nib;
    r44_ct_box16::pair_t pair;
    r44_ct_box16::elem_t word = r44_ct_box16::elem_t'(16'hbeef);
    function int sizes();
      return $bits(nib) + $bits(pair) + r44_ct_box16::width() + nib_box_t::BITS;
    endfunction
  endclass
endpackage
module r44_ct_top;
  import r44_ct_pkg::*;
  r44_ct_user u = new();
  r44_ct_box16::elem_t w;
  initial w = u.word + r44_ct_box16::elem_t'(u.sizes());
endmodule
