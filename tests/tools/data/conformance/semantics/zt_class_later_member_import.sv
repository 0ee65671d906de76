// Methods read class members declared after them while a wildcard import shows package
// items of the same names; the module then declares those names itself.
package zt_clm_pkg;
  int cnt;
  int limit = 8;
  function automatic int bump(int v); return v + 1; endfunction
endpackage

module zt_clm_top;
  import zt_clm_pkg::*;
  class zt_clm_counter;
    function int next(); cnt = bump(cnt); return cnt; endfunction
    function bit full(); return cnt >= limit; endfunction
    int cnt;
    class zt_clm_inner;
      function int twice(); return 2 * limit; endfunction
    endclass
    int limit = 4;
  endclass
  int cnt;
  int limit;
  zt_clm_counter c = new;
  initial begin
    cnt = c.next();
    limit = c.full() ? 1 : 0;
  end
endmodule
