// Package subprograms reached by explicit import, wildcard import, scope name, import into a
// function, export through another package, and in a module header import.
package zv_pis_a;
  function automatic int twice(int v); return 2 * v; endfunction
  task automatic hello(output string s); s = "hi"; endtask
endpackage

package zv_pis_b;
  import zv_pis_a::*;
  export zv_pis_a::twice;
  function automatic int quad(int v); return twice(twice(v)); endfunction
endpackage

module zv_pis_top import zv_pis_b::*; ();
  import zv_pis_a::hello;
  string s;
  int r;
  function automatic int local_use(int v);
    import zv_pis_a::twice;
    return twice(v) + 1;
  endfunction
  initial begin
    r = quad(1) + twice(2) + zv_pis_a::twice(3) + local_use(4);
    hello(s);
    zv_pis_a::hello(s);
    $display("%0d %s", r, s);
  end
endmodule
