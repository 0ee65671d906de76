// Constructor and method chains through three levels: super.new with arguments computed from
// the own ones, super.method reaching each level in turn, and a property hidden by a subclass
// reached through super.
package c46_sup_pkg;
  class level0;
    int depth;
    string trail;
    function new(int depth);
      this.depth = depth;
      trail = "0";
    endfunction
    virtual function string describe();
      return $sformatf("l0(%0d)", depth);
    endfunction
  endclass

  class level1 extends level0;
    int depth;
    function new(int d = 1);
      super.new(d * 10);
      depth = d;
      trail = {super.trail, "1"};
    endfunction
    virtual function string describe();
      return {super.describe(), $sformatf("/l1(%0d,%0d)", depth, super.depth)};
    endfunction
  endclass

  class level2 extends level1;
    function new();
      super.new(2);
      trail = {trail, "2"};
    endfunction
    virtual function string describe();
      return {super.describe(), "/l2"};
    endfunction
  endclass
endpackage

module c46_sup_top;
  import c46_sup_pkg::*;
  level2 l = new();
  initial $display("%s %s", l.describe(), l.trail);
endmodule
