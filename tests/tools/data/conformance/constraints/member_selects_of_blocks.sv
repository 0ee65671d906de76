// Constraints that select members: of structures, of unions, of class handles (and their
// bases), through this and super, of array elements, of type-parameter objects, of a handle
// that bears a package's name; a package's parameter named with '::'.
package lim_pkg;
  localparam int LIM = 9;
endpackage
package cons_pkg;
  typedef struct packed { logic [3:0] lo; logic [3:0] hi; } pair_t;
  typedef struct { rand int x; rand int y; } point_t;
  typedef union packed { logic [7:0] b; pair_t p; } view_t;
  class leaf;
    rand int v;
    rand bit [7:0] arr[4];
  endclass
  class base_c;
    rand int w;
    rand leaf l;
  endclass
  class holder #(type T = leaf) extends base_c;
    rand pair_t pr;
    rand point_t pt;
    rand view_t vw;
    rand leaf lf;
    rand T any;
    rand point_t pts[3];
    rand int dyn[];
    rand int q[$];
    constraint c_struct { pr.lo < pr.hi; pt.x + pt.y == 10; vw.p.lo != 0; }
    constraint c_handle { lf.v inside {[0:9]}; lf.arr[0] == 1; lf.arr.sum() with (int'(item)) < 100; }
    constraint c_base { this.w > 0; super.w < 50; l.v == w; this.lf.v != super.l.v; }
    constraint c_param { any.v > 0; }
    rand leaf lim_pkg;
    constraint c_pkg { lim_pkg.v < lim_pkg::LIM; pt.x < lim_pkg::LIM; }
    constraint c_elems { foreach (pts[i]) pts[i].x < pts[i].y; dyn.size() == 2; q.size() < 4; }
    constraint c_order { solve pr.lo before pr.hi; pt.x dist { 0 := 1, [1:5] :/ 4 }; }
    constraint c_impl { (pr.lo == 0) -> pt.y == 1; if (lf.v > 3) pt.x == 2; else pt.x == 3; }
    function new(); lf = new; l = new; any = new; lim_pkg = new; endfunction
  endclass
endpackage
module cons_top;
  import cons_pkg::*;
  holder #(leaf) h = new;
  initial if (!h.randomize() with { pr.lo == 1; lf.v == 2; }) $display("failed");
endmodule
