// Out-of-block methods of a nested class and of a parameterised class: return types through
// the class scope, an extern constraint of the parameterised class defined outside, and a
// static method of a nested class called through both scopes.
package c46_noob_pkg;
  class outer;
    class inner;
      int v;
      extern function int twice();
      extern static function inner make(int v);
    endclass
    extern function inner get();
    inner keep;
  endclass
  function int outer::inner::twice();
    return v * 2;
  endfunction
  function outer::inner outer::inner::make(int v);
    inner i = new();
    i.v = v;
    return i;
  endfunction
  function outer::inner outer::get();
    return keep;
  endfunction

  class pc #(int N = 4, type T = byte);
    rand T vals[N];
    rand static bit [1:0] mode;
    randc bit [2:0] cyc;
    extern constraint c_vals;
    extern function T first();
    extern static function int size();
  endclass
  constraint pc::c_vals { foreach (vals[i]) vals[i] < N + i; this.mode != 3; }
  function pc::T pc::first();
    return vals[0];
  endfunction
  function int pc::size();
    return N;
  endfunction

  class pc2 extends pc #(8, shortint);
    constraint c_more { super.vals[0] == 1; this.cyc != 0; }
  endclass
endpackage

module c46_noob_top;
  import c46_noob_pkg::*;
  pc2 p = new();
  initial begin
    void'(p.randomize());
    $display("%0d %0d %0d", p.first(), pc2::size(), outer::inner::make(3).twice());
  end
endmodule
