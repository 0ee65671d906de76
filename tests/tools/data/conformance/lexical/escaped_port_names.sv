// Escaped names as module name and ports, one ending in a backslash, and ones holding dots
// and brackets.
module \lx_esc_ports# (input \a? , output \b* );
  assign \b* = \a? ;
  wire \esc\ ;
  wire \a.b.c ;
  wire \[x] ;
endmodule
