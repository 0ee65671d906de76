// An explicit export of an explicitly imported function, a header import before an empty
// port list, a package constant made by another package's function, and an automatic
// variable of a package type in a named block.
package nqp_xa;
  typedef struct packed { logic [3:0] a; } s_t;
  function automatic s_t mk(int v); return s_t'(v); endfunction
endpackage
package nqp_xb;
  import nqp_xa::*;
  localparam s_t K = mk(3);
endpackage
module nqp_x_top import nqp_xb::*; ();
  import nqp_xa::s_t;
  s_t r = nqp_xb::K;
  always_comb begin : b
    automatic nqp_xa::s_t t = nqp_xa::mk(1);
    r = t;
  end
endmodule
package nqp_xc;
  import nqp_xa::mk;
  export nqp_xa::mk;
endpackage
module nqp_x_use;
  import nqp_xc::mk;
  initial $display(mk(2));
endmodule
