// Names declared in inner scopes (a class, a function's formals, a struct, a block, a
// generate block) with dimensions naming package items, while the unit imports the package
// by wildcard; the unit then declares the same names itself, which no use preceded.
package zr_hn_pkg;
  localparam int N = 2;
  int v, w, x, y, z;
endpackage

module zr_hn_top;
  import zr_hn_pkg::*;
  class holder;
    int v [N];
  endclass
  function automatic int sum(int w [N]);
    return w[0] + w[1];
  endfunction
  struct { int x [N]; } s;
  initial begin
    int y [N];
    y = '{1, 2};
    s.x = y;
  end
  if (1) begin : g
    int z [N];
  end
  int v, w, x, y, z;
  holder h = new;
  initial begin
    v = sum('{3, 4}) + h.v[0];
    w = g.z[1] + s.x[0];
    $display("%0d %0d %0d %0d %0d", v, w, x, y, z);
  end
endmodule
