// Comments between the operands and operators of expressions, and directives named inside
// comments (not read as directives).
module lx_comments_in_exprs;
  logic a, b, c;
  initial begin
    a = b /* in expr */ + /**/ c;
    a = b // line
      + c;
    a = b/**/+/**/c;
  end
  /* comment with `define inside */
  // comment with `ifdef inside
endmodule
