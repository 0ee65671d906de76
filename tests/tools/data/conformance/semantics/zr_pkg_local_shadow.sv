// A name in a package and a local one: the local declaration wins over a wildcard import,
// an explicit package name still reaches the package item, and a wildcard-imported name is
// made visible only by its first use.
package zr_sh_pkg;
  localparam int depth = 4;
  typedef logic [3:0] nib_t;
  function automatic int scale(int v); return v * depth; endfunction
  int counter;
endpackage

module zr_sh_local;
  import zr_sh_pkg::*;
  localparam int depth = 9;
  nib_t n = nib_t'(depth);
  int a = zr_sh_pkg::depth;
  int b = scale(2);
  initial begin
    counter = depth;
    $display("%0d %0d %0d %0d", n, a, b, counter);
  end
endmodule

module zr_sh_later;
  import zr_sh_pkg::*;
  int first;
  initial first = depth;
  function automatic int scale(int v); return v; endfunction
  initial $display(scale(first));
endmodule
