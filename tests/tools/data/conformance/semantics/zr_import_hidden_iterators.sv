// Names that are declared by their use, while a wildcard import shows package items of the
// same names: foreach loop variables in a procedure and in a constraint, array method
// iterators named and implicit, and member names as keys of assignment patterns; the unit
// then declares the names itself.
package zr_hi2_pkg;
  int v, w, item, len;
  localparam int N = 2;
endpackage

module zr_hi2_top;
  import zr_hi2_pkg::*;
  typedef struct { int len; int w; } rec_t;
  class holder;
    rand int a [2];
    constraint c { foreach (a[v]) a[v] inside {[0:N]}; }
  endclass
  int grid [2][2];
  int q [$] = '{3, 1, 2};
  rec_t r = '{len: 1, w: N};
  initial begin
    foreach (grid[v, w]) grid[v][w] = v + w;
    q = q.find(v) with (v > 1);
    q = q.find with (item < N);
    q.sort(w) with (-w);
    r = '{len: 2, w: 3};
  end
  int v, w, item, len;
  initial $display("%p %p %p %0d", grid, q, r, v + w + item + len);
endmodule
