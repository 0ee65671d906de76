// Comments inside a `timescale, between # and its delay, @ and its event, the parts of a
// package-scoped name, a named connection's dot, name and parenthesis, inside primitive table
// rows, and directive words inside comments of a skipped branch.
`timescale 1ns /* unit */ / 1ps // precision
package lx_cmt2_p; int x; endpackage
module lx_cmt2_top;
  logic a, b;
  int q;
  initial begin
    # /* d */ 5 a = 1;
    @ /* e */ (a) b = 0;
    q = lx_cmt2_p :: /* s */ x;
`ifdef NOT_DEFINED
    /* `endif inside a comment in a skipped branch */
    // `else neither
    q = 1;
`endif
  end
  lx_cmt2_leaf u (. /* port */ p (a), .r /* after name */ (b));
endmodule
module lx_cmt2_leaf (input logic p, r);
endmodule
primitive lx_cmt2_udp (output y, input a, b);
  table
    0 /* first */ 0 : 0; // row
    0 1 : /* out */ 1;
    1 ? : 1;
  endtable
endprimitive
