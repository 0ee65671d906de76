// Constraints calling a static function and a package function, comparing with enum members
// written through the class scope, and a foreach over an associative array with a key range.
package r44_cs_pkg;
  function automatic int unsigned cap(int unsigned lanes);
    return lanes * 4;
  endfunction
endpackage
class r44_cs_link;
  typedef enum {X1, X2, X4, X8} width_e;
  rand width_e width;
  rand int unsigned credits [int];
  rand int unsigned total;
  static function int unsigned lanes_of(width_e w);
    return 1 << int'(w);
  endfunction
  constraint c_w { width != r44_cs_link::X8; }
  constraint c_total { total <= r44_cs_pkg::cap(lanes_of(width)); }
  constraint c_credits { foreach (credits[k]) { credits[k] inside {[1:total]}; k > 2 -> credits[k] < 8; } }
  function new();
    for (int i = 0; i < 4; i++) credits[i] = 0;
  endfunction
endclass
module r44_cs_top;
  r44_cs_link l = new();
  initial if (!l.randomize() with { width == r44_cs_link::X2; }) $error("randomize");
endmodule
