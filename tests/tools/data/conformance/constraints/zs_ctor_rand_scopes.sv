// super.new argument defaults, local:: and this in randomize() with, constraints naming
// base-class members and outer-scope constants.
package zs_cr_pkg;
  localparam int MAXV = 100;
endpackage

module zs_cr_top;
  import zs_cr_pkg::*;
  localparam int MINV = 2;
  class base;
    rand int v;
    int lo;
    function new(int l = MINV); lo = l; endfunction
  endclass
  class derived extends base;
    rand int w;
    int v_cap = 50;
    constraint c_range { v inside {[lo:MAXV]}; w < v; w > MINV; }
    function new(int l = 3);
      super.new();
      if (l > 1) lo = l;
    endfunction
    function int go(int v_cap);
      return randomize() with { v < local::v_cap; this.w != local::v_cap; };
    endfunction
  endclass
  derived d = new;
  int v_cap = 7;
  initial begin
    if (!d.randomize() with { v < local::v_cap; w > 0; }) $display("fail");
    void'(d.go(20));
  end
endmodule
