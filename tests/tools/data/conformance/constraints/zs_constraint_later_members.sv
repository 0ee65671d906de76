// Constraints and methods naming class members declared after them while a wildcard import
// shows package items of the same names; an inline constraint naming the caller's locals.
package zs_cl_pkg;
  int size;
  function automatic int cap(); return 4; endfunction
endpackage

module zs_cl_top;
  import zs_cl_pkg::*;
  class frame;
    constraint c_size { size inside {[1:cap()]}; payload.size() == size; }
    function void post_randomize(); checked = size > 0; endfunction
    rand int size;
    rand byte payload [];
    bit checked;
    function int cap(); return 8; endfunction
  endclass
  frame f = new;
  int lim = 3;
  initial begin
    void'(f.randomize() with { size <= lim; });
    $display("%0d %0d", f.size, f.checked);
  end
endmodule
