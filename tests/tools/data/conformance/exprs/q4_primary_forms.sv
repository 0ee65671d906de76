// Primaries of every kind: selects of concatenations and replications, an operator
// assignment in parentheses, a min:typ:max in parentheses, tagged union expressions with and
// without a member value, '$' and null, member and index chains, package, compilation-unit
// and class scopes on names, hierarchical names from $root, and let and function calls.
package q4_pf_pkg;
  localparam logic [7:0] K = 8'h5A;
  typedef enum { RED, GREEN } color_t;
endpackage
localparam int q4_pf_unit_p = 3;
module q4_pf_top;
  typedef struct packed { logic [3:0] hi, lo; } pair_t;
  typedef struct { pair_t p [2]; int n; } rec_t;
  typedef union tagged { void none; int num; pair_t pr; } opt_t;
  class q4_pf_cls;
    static int count = 1;
    int v;
    function int get();
      return this.v + count;
    endfunction
  endclass
  logic [3:0] a, b;
  logic [7:0] w;
  int i, j, q [$];
  rec_t r;
  opt_t o;
  q4_pf_cls h;
  let lsum(x, y = 1) = x + y;
  initial begin
    w = {a, b}[7:0];
    i = {a, b}[3];
    w[3:0] = {2{a[1:0]}}[3:0];
    i = {4{1'b1}}[2];
    i = (j += 2) + (j++);
    i = (j = 5);
    i = (1:2:3);
    o = tagged none;
    o = tagged num (i + 1);
    o = tagged pr '{4'h1, 4'h2};
    q = '{1, 2, 3};
    i = q[$];
    i = q[$ - 1];
    h = null;
    if (h == null) h = new;
    i = h.get() + q4_pf_cls::count + h.v;
    r.p[1].hi = 4'h3;
    i = r.p[0].lo[2] + r.p[1][3:0] + r.n;
    w = q4_pf_pkg::K;
    i = $unit::q4_pf_unit_p + int'(q4_pf_pkg::GREEN);
    w = $root.q4_pf_top.w;
    i = lsum(i) + lsum(.x(1), .y(2)) + lsum(3, 4);
  end
endmodule
