// Soft constraints across layers: a base default, a subclass default winning over it, an
// inline constraint that disables one soft rule and overrides another.
package c46_soft_pkg;
  class cfg;
    rand int unsigned ways;
    rand int unsigned line;
    rand bit ecc;
    constraint c_def { soft ways == 4; soft line == 64; soft ecc == 1; }
    constraint c_legal { ways inside {1, 2, 4, 8}; line inside {32, 64, 128}; }
  endclass

  class big_cfg extends cfg;
    constraint c_big { soft ways == 8; soft line == 128; }
  endclass
endpackage

module c46_soft_top;
  import c46_soft_pkg::*;
  big_cfg c = new();
  initial begin
    void'(c.randomize());
    void'(c.randomize() with { disable soft ways; ways < 4; });
    void'(c.randomize() with { disable soft ecc; line == 32; });
    $display("%0d %0d %b", c.ways, c.line, c.ecc);
  end
endmodule
