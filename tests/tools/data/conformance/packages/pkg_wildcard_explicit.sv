// Wildcard and explicit package imports, a local name hiding a wildcard one and an import in a module header.
package pk_wx_a;
  typedef logic [7:0] byte_t;
  localparam int N = 4;
  function automatic int twice(int v); return 2 * v; endfunction
endpackage
package pk_wx_b;
  localparam int N = 9;
endpackage
module pk_wx_user import pk_wx_a::*; (input byte_t d, output byte_t q);
  import pk_wx_b::N;
  localparam int twice = 0;
  assign q = d + N + pk_wx_a::N + pk_wx_a::twice(twice);
endmodule
