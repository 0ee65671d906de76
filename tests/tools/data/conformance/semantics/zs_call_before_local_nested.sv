// Calls before local subprograms in nested scopes: a class method calling a class method
// declared later while a package of the name is imported; a program and a generate block
// calling their own later tasks; a call inside a function default value.
package zs_cn_pkg;
  function automatic int calc(int v); return v; endfunction
  function automatic void note(); endfunction
  function automatic int pick(); return 0; endfunction
endpackage

module zs_cn_top;
  import zs_cn_pkg::*;
  class worker;
    int v;
    function int run(); note(); return calc(v); endfunction
    function int calc(int v); return v * 3; endfunction
    function void note(); v++; endfunction
  endclass
  generate if (1) begin : g
    int w;
    initial note();
    task automatic note(); w = pick(); endtask
  end endgenerate
  function automatic int with_default(int d = pick()); return d; endfunction
  function automatic int pick(); return 7; endfunction
endmodule

program zs_cn_prog;
  import zs_cn_pkg::*;
  initial begin note(); void'(calc(1)); end
  task note(); endtask
  function int calc(int v); return v; endfunction
endprogram
