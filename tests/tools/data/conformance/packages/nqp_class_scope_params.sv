// Parameterised classes of a package named through the package and a specialisation: a
// type member, a static method called in package and module constants, and a class of
// another package extending a specialisation.
package nqp_cs_a;
  class base #(int W = 4);
    typedef logic [W-1:0] T;
    static function int width(); return W; endfunction
  endclass
  int counter = base#(8)::width();
endpackage
package nqp_cs_b;
  class child extends nqp_cs_a::base #(16);
    T val;
  endclass
  localparam int CW = nqp_cs_a::base#(2)::width();
endpackage
module nqp_cs_use;
  nqp_cs_a::base#(8)::T t8;
  nqp_cs_b::child c;
  initial begin
    c = new;
    $display(nqp_cs_a::counter, nqp_cs_b::CW, $bits(t8), nqp_cs_a::base#(3)::width());
  end
endmodule
