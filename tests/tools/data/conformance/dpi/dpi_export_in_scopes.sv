// DPI exports of functions and tasks from a module and an interface, imports in a package used by scope, and an import with no arguments.
package dp_pkg;
  import "DPI-C" function int dp_now();
  import "DPI-C" function real dp_sqrt(input real x);
endpackage
interface dp_if;
  export "DPI-C" function dp_if_peek;
  logic [7:0] v;
  function byte dp_if_peek(); return v; endfunction
endinterface
module dp_scopes;
  export "DPI-C" task dp_tick;
  int ticks;
  task dp_tick(input int n); #(n) ticks++; endtask
  dp_if bus ();
  real r;
  initial begin
    ticks = dp_pkg::dp_now();
    r = dp_pkg::dp_sqrt(2.0);
  end
endmodule
