// Escaped identifiers as macro actuals and in macro bodies: the white space that ends an
// escaped name comes before the comma or the parenthesis that ends the actual, and the name
// keeps its characters through the substitution: commas, unbalanced parentheses, quotes, "//"
// and "/*" in it open no nesting, string or comment, and formals after it are still replaced;
// a default or the end of a body may be one; in a skipped branch it opens no comment either.
`define zx_drive(DST, SRC) assign DST = SRC;
`define zx_pair(A, B) {A, B}
`define zx_wire_of(N) wire N;
`define zx_name_str(N) `"N`"
`define zx_tap(N) wire zx_tap_``N = N;
`define zx_after_escaped(N) wire \zx/*c ; wire N; wire \zx"q ; wire N``_2;
`define zx_default_escaped(N = \dflt,name , W = 2) wire [W-1:0] N;
`define zx_ends_escaped wire \zx_end"quote

module zx_escaped_macro_args (input wire \in(0) , input wire \in,1 , output wire [1:0] \out[1:0] );
  `zx_wire_of(\a+b )
  `zx_wire_of(\net.with.dots )
  `zx_wire_of(\half(open )
  `zx_wire_of(\close)half )
  `zx_wire_of(\slash//slash )
  `zx_wire_of(\star/*star )
  `zx_wire_of(\quote"mark )
  wire plain;
  `zx_drive(\a+b , \in(0) )
  `zx_drive(\net.with.dots , \in,1 )
  `zx_drive(\out[1:0] , `zx_pair(\a+b , \net.with.dots ))
  `zx_drive(plain, \in(0)  )
  `zx_drive(\half(open , \close)half )
  `zx_drive(\slash//slash , ~\star/*star )
  `zx_drive(\quote"mark , plain^\in(0) )
  `zx_tap(plain)
  `zx_after_escaped(zx_late)
  `zx_default_escaped()
  `zx_default_escaped(\given,name , 4)
  `zx_ends_escaped;
  string zx_s = `zx_name_str(\a+b );
`ifdef ZX_NEVER_DEFINED
  // A skipped escaped name that would open a comment cannot hide the `endif.
  wire \skipped/*open ;
`endif
endmodule
