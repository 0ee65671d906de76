// Out-of-block methods resolve names in the class first, then the enclosing scope: return
// types through the class scope, default arguments naming class constants.
package zs_ob_pkg;
  localparam int W = 4;
  class zs_ob_c;
    typedef logic [W-1:0] word_t;
    localparam int DEF = 3;
    static int count;
    int W;  // hides the package constant inside the class
    extern function word_t get(int n = DEF);
    extern static function int total(int k = DEF + 1);
    extern task bump(word_t by = word_t'(DEF));
  endclass
  function zs_ob_c::word_t zs_ob_c::get(int n = DEF);
    word_t w = word_t'(n + W);
    return w;
  endfunction
  function int zs_ob_c::total(int k = DEF + 1);
    return count + k;
  endfunction
  task zs_ob_c::bump(word_t by = word_t'(DEF));
    count += by;
  endtask
endpackage

module zs_ob_top;
  import zs_ob_pkg::*;
  zs_ob_c c = new;
  zs_ob_c::word_t w;
  initial begin
    w = c.get();
    c.bump();
    $display("%0d %0d", zs_ob_c::total(), w);
  end
endmodule
