// Calls before their local subprograms in every place a call stands: a continuous assign, a
// range, a generate condition, a variable initialiser in a procedure, a task enable without
// parentheses, a package function calling a later function of its own.
package zs_cf_lib;
  function automatic int f(int v); return v; endfunction
  function automatic int g(int v); return v; endfunction
  function automatic int h(int v); return v; endfunction
  function automatic int k(int v); return v; endfunction
  task t(); endtask
endpackage

package zs_cf_use;
  import zs_cf_lib::*;
  function automatic int user(); return f(1); endfunction
  function automatic int f(int v); return v + 1; endfunction
endpackage

module zs_cf_mod (input logic [3:0] a, output logic [3:0] y);
  import zs_cf_lib::*;
  assign y = f(a);
  logic [g(3):0] w;
  if (h(1) > 0) begin : gb
    logic q;
  end
  always_comb begin
    automatic int z = k(2);
    t;
    w = z;
  end
  function automatic int f(int v); return v + 1; endfunction
  function automatic int g(int v); return v + 1; endfunction
  function automatic int h(int v); return v + 1; endfunction
  function automatic int k(int v); return v + 1; endfunction
  task t(); endtask
endmodule
