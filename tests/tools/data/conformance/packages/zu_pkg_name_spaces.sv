// Name spaces of packages: a package and a module of one name, a package and a compilation
// unit constant of one name told apart by `::` and `$unit::`, and an interface and a
// package of one name, instantiated and scoped in the same module.
package zu_ns_same;
  localparam int K = 5;
  typedef logic [K-1:0] v_t;
endpackage
module zu_ns_same;
  zu_ns_same::v_t v;
endmodule
localparam int zu_ns_pk = 1;
package zu_ns_pk;
  int inner = 2;
endpackage
interface zu_ns_pk2;
  logic s;
endinterface
package zu_ns_pk2;
  typedef int w_t;
endpackage
module zu_ns_user;
  zu_ns_same u ();
  zu_ns_pk2 i ();
  zu_ns_pk2::w_t w;
  int got;
  initial got = zu_ns_pk + zu_ns_pk::inner + $unit::zu_ns_pk * zu_ns_same::K;
endmodule
