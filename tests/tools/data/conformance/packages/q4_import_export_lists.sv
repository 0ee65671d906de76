// Import and export declarations with lists: an import of a name and of a whole package in
// one statement, exports of a package wildcard, of several names in one statement and of
// names not used in the exporting package, and a chain of three packages re-exporting what
// their wildcard imports bring in.
package q4_iel_a;
  localparam int A1 = 1, A2 = 2;
  typedef logic [3:0] a_t;
endpackage
package q4_iel_b;
  localparam int B1 = 10;
  function automatic int b_twice(int v);
    return 2 * v;
  endfunction
endpackage
package q4_iel_mid;
  import q4_iel_a::A1, q4_iel_b::*;
  import q4_iel_a::a_t;
  export q4_iel_b::*;
  export q4_iel_a::A1, q4_iel_a::a_t;
  localparam int M = A1 + B1;
endpackage
package q4_iel_top_pkg;
  import q4_iel_mid::*;
  export q4_iel_mid::*;
  localparam int T = M + b_twice(A1);
  localparam a_t TV = a_t'(B1);  // the names a wildcard import exports must be referenced here
endpackage
module q4_iel_top;
  import q4_iel_top_pkg::*;
  a_t v;
  initial v = a_t'(T + B1);
endmodule
