package class_features_cp;
  typedef class class_features_fwd;
  virtual class class_features_base #(type T = int, int N = 4);
    static int count;
    local int priv; protected int prot;
    rand T data[N];
    randc bit [2:0] rc;
    constraint c1 { foreach (data[i]) data[i] inside {[0:10]}; }
    constraint c2 { rc != 0; }
    pure virtual function void run();
    extern virtual function int get(int i = 0);
    function new(); count++; endfunction
    static function int cnt(); return count; endfunction
  endclass
  function int class_features_base::get(int i = 0); return priv + i; endfunction
  interface class class_features_ic; pure virtual function void put(int x); endclass
  interface class class_features_ic2 extends class_features_ic; endclass
  class class_features_der extends class_features_base #(byte, 2) implements class_features_ic2;
    const int k = 3;
    function new(); super.new(); endfunction
    virtual function void run(); endfunction
    virtual function void put(int x); endfunction
    function void post_randomize(); endfunction
    constraint c3 { data[0] dist {1 := 2, [2:4] :/ 3}; data[1] -> data[0] == 0; if (rc > 2) data[0] < 5; else data[0] > 1; }
  endclass
  class class_features_fwd; class_features_fwd next; static class_features_fwd head; endclass
  class class_features_pc #(parameter type T = logic);
    T v;
    typedef class_features_pc #(T) this_t;
    static function this_t make(); make = new; endfunction
  endclass
endpackage
module class_features_m;
  import class_features_cp::*;
  class_features_der d; class_features_pc #(int) p; class_features_pc #(.T(bit)) pb;
  initial begin
    d = new; void'(d.randomize()); void'(d.randomize() with { rc == 3; });
    if (!d.randomize(rc)) $display("f");
    p = class_features_pc#(int)::make();
    $display(class_features_base#(byte,2)::count);
    d.rc.rand_mode(0); d.c1.constraint_mode(0);
  end
endmodule
