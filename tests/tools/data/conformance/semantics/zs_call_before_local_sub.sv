// Calls before the local task or function of a name a wildcard-imported package also holds:
// subprogram names bind upward to the whole scope, so the local declarations are called and
// nothing is imported; randsequence productions named like package items stay productions.
package zs_cb_pkg;
  int hits;
  task tk(); hits++; endtask
  function automatic int fn(int v); return v; endfunction
  int pa, pb;
endpackage

module zs_cb_top;
  import zs_cb_pkg::*;
  int r;
  initial begin
    tk();
    tk;
    r = fn(3) + zs_cb_pkg::fn(1);
    zs_cb_pkg::tk();
  end
  task tk(); r = 1; endtask
  function automatic int fn(int v); return v + 1; endfunction
  initial begin : blk
    randsequence (top)
      top : pa pb;
      pa : { r = 2; };
      pb : { r = fn(r); };
    endsequence
  end
endmodule

interface zs_cb_if;
  import zs_cb_pkg::*;
  int s;
  function automatic int twice(int v); return fn(v) * 2; endfunction
  function automatic int fn(int v); return -v; endfunction
endinterface
