// Names a wildcard import could show, declared in the unit with no use before: variables,
// parameters and types whose unpacked dimensions name other items of the package, module,
// interface and gate instances, instances of an array, and the ports of a header that is
// not ANSI; the package items stay reachable by package name.
package zr_ih_pkg;
  localparam int N = 2;
  int v, w, g, arr, leafi, lane;
  typedef int t_t;
  function automatic int f(); return 1; endfunction
endpackage

module zr_ih_leaf;
  logic q;
endmodule

interface zr_ih_if;
  logic s;
endinterface

module zr_ih_decls;
  import zr_ih_pkg::*;
  int v [N];
  parameter int w [N] = '{1, 2};
  typedef int t_t [N];
  logic [N-1:0] arr [N];
  t_t tv = '{N, f()};
  initial zr_ih_pkg::v = v[0] + w[1] + tv[1] + arr[0];
endmodule

module zr_ih_insts;
  import zr_ih_pkg::*;
  wire a, b;
  zr_ih_leaf leafi ();
  zr_ih_leaf lane [N-1:0] ();
  zr_ih_if f ();
  and g (a, b, f.s);
  initial zr_ih_pkg::leafi = leafi.q + lane[0].q;
endmodule

module zr_ih_ports import zr_ih_pkg::*; (v, .o(w));
  input [N-1:0] v;
  output w;
  assign w = ^v;
endmodule

module zr_ih_top;
  logic [1:0] x;
  wire y;
  zr_ih_ports u (.v(x), .o(y));
endmodule
