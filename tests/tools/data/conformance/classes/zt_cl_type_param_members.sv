// Type parameters of classes standing for classes: static members, typedefs and methods
// reached through the parameter, objects of it made and used, and element types of
// containers read back through methods.
module zt_cl_type_param_members;
  class cfg_c;
    static int depth = 4;
    typedef logic [7:0] word_t;
    static function int scale(int v); return 2 * v; endfunction
    int local_v;
    function void hello(); endfunction
  endclass
  class user_c #(type T = cfg_c, int N = 2);
    T obj = new;
    T::word_t w;
    int d = T::depth;
    function int twice(); return T::scale(N) + obj.local_v; endfunction
    function void run(); obj.hello(); endfunction
  endclass
  class holder_c #(type E = int);
    E items [$];
    function E head(); return items[0]; endfunction
    function int bits(); return $bits(E); endfunction
  endclass
  user_c u = new;
  user_c #(cfg_c, 3) u3 = new;
  holder_c #(cfg_c) hc = new;
  holder_c #(string) hs = new;
  int n;
  initial begin
    n = u.twice() + u3.d + u.w;
    u.run();
    begin cfg_c c1 = new; hc.items.push_back(c1); end
    n += hc.head().local_v;
    hs.items.push_back("x");
    n += hs.head().len();
  end
endmodule
