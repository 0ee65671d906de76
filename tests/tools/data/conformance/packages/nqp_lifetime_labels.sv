// Packages with an automatic and a static lifetime and closing labels, whose functions take
// the package's lifetime unless they give their own, used by qualified names from a module.
package automatic nqp_auto_pkg;
  function int count_up(int n);
    int acc = 0;
    for (int i = 0; i < n; i++) acc += i;
    return acc;
  endfunction
  function static int calls();
    int seen;
    seen++;
    return seen;
  endfunction
endpackage : nqp_auto_pkg
package static nqp_static_pkg;
  function automatic int twice(int v); return 2 * v; endfunction
endpackage : nqp_static_pkg
module nqp_lifetime_use (output int y, z);
  initial begin
    y = nqp_auto_pkg::count_up(4) + nqp_auto_pkg::calls();
    z = nqp_static_pkg::twice(y);
  end
endmodule
