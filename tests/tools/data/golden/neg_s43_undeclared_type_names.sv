// hdlx2: -m sv2017 --var-usage
// The type of a declaration must name a type: a name that resolution left unbound, that no unit
// of the library bears and that no scope of the unit declares, names nothing. 'export p::*'
// passes on only the names of p that the exporting package itself uses.
package ut_p; typedef int t; typedef byte u; endpackage
package ut_q; import ut_p::*; export ut_p::*; u used; endpackage
interface ut_ifc; logic x; endinterface
module ut_clean #(type P = int);
  import ut_q::*;
  class c; endclass
  typedef logic [3:0] nib_t;
  var u a; c h; nib_t n; P p; virtual ut_ifc v;
  function automatic void f(); nib_t local_n; endfunction
  for (genvar i = 0; i < 2; i++) begin : g typedef int g_t; end
endmodule

module ut_var; var nothere_t x; endmodule
module ut_init; nothere_t y = 0; endmodule
module ut_local; function automatic void f(); nothere_t z; endfunction endmodule
module ut_not_exported; import ut_q::*; var t w; endmodule
