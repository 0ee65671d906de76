// Local declarations after a wildcard import of a package holding the same names: tasks,
// functions, a variable, a type and a parameter declared in the unit hide the package
// items where no use came first; the package items stay reachable by package name.
package zr_id_pkg;
  localparam int depth = 4;
  typedef logic [3:0] nib_t;
  int counter;
  task automatic tick(); counter++; endtask
  function automatic int scale(int v); return v * depth; endfunction
endpackage

module zr_id_top;
  import zr_id_pkg::*;
  int first;
  initial first = depth;
  task automatic tick(); first--; endtask
  function automatic int scale(int v); return v; endfunction
  typedef logic [7:0] nib_t;
  int counter;
  localparam int other = 2;
  nib_t wide = 8'hff;
  initial begin
    tick();
    zr_id_pkg::tick();
    counter = scale(first) + zr_id_pkg::scale(other);
    $display("%0d %0d %0d", counter, $bits(wide), zr_id_pkg::counter);
  end
endmodule

interface zr_id_if;
  import zr_id_pkg::*;
  function automatic int scale(int v); return -v; endfunction
  int s = scale(depth);
endinterface
