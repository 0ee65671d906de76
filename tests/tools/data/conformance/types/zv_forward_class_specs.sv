// A forward class typedef used in specialisations before the class is defined, a class
// typedef of its own next specialisation reached from outside, all in a package.
package zv_fcs_pkg;
  typedef class C;
  typedef C#(5) c5_t;
  class holder;
    C#(3) h3;
    c5_t h5;
    function void make(); h3 = new; h5 = new; endfunction
  endclass
  class C #(int N = 1);
    int v = N;
    typedef C#(N + 1) next_t;
  endclass
  typedef C#(2)::next_t c3_t;
endpackage
module zv_fcs_top;
  import zv_fcs_pkg::*;
  holder h = new;
  c3_t x;
  initial begin h.make(); x = h.h3; $display("%0d %0d", h.h3.v, h.h5.v); end
endmodule
