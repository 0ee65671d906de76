// Escaped identifiers as macro actuals: the white space that ends an escaped name comes before
// the comma or the parenthesis that ends the actual, and the name keeps its characters (commas
// and parentheses included) through the substitution and a paste onto a plain name.
`define zx_drive(DST, SRC) assign DST = SRC;
`define zx_pair(A, B) {A, B}
`define zx_wire_of(N) wire N;
`define zx_name_str(N) `"N`"
`define zx_tap(N) wire zx_tap_``N = N;

module zx_escaped_macro_args (input wire \in(0) , input wire \in,1 , output wire [1:0] \out[1:0] );
  `zx_wire_of(\a+b )
  `zx_wire_of(\net.with.dots )
  wire plain;
  `zx_drive(\a+b , \in(0) )
  `zx_drive(\net.with.dots , \in,1 )
  `zx_drive(\out[1:0] , `zx_pair(\a+b , \net.with.dots ))
  `zx_drive(plain, \in(0)  )
  `zx_tap(plain)
  string zx_s = `zx_name_str(\a+b );
endmodule
