// Constructor chains: declarations before super.new, base arguments given in the extends
// clause, bases whose constructors default every argument, and typed constructor calls.
module zt_cl_ctor_chains;
  class base_c;
    int w;
    function new(int width); w = width; endfunction
  endclass
  class opt_c;
    int w;
    function new(int width = 4); w = width; endfunction
  endclass
  class a_c extends base_c;
    function new(int x);
      int doubled;
      super.new(x);
      doubled = 2 * x;
      w += doubled;
    endfunction
  endclass
  class b_c extends base_c(8);
    int extra = 1;
  endclass
  class c_c extends opt_c;
    function new(); extra = 2; endfunction
    int extra;
  endclass
  class d_c extends b_c;
    function new(); super.new(); endfunction
  endclass
  base_c h;
  a_c a;
  b_c b;
  c_c c;
  d_c d;
  initial begin
    a = new(3);
    b = new;
    c = new;
    d = new;
    h = a_c::new(5);
    h = b;
  end
endmodule
