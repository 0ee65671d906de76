// Macro bodies continued with a backslash whose last line is a comment, and continued lines
// each ending in a comment: the comments are not part of the text.
`define zx_two 2 \
// the line after the backslash is a comment only
`define zx_three 3 \
/* a block comment on the continued line */
`define zx_sum(a, b) \
  ((a) /* first */ + \
   (b)) // second \
   // the body ends here \
// and here

`define zx_decls(n) \
  logic [n-1:0] zx_v``n; // a vector of n bits \
  int zx_c``n = n;        // its width \
  /* a block comment between items */ \
  localparam int zx_p``n = `zx_sum(n, `zx_two);

module zx_define_continuation_comment;
  `zx_decls(4)
  `zx_decls(8)
  int zx_total = `zx_sum(`zx_two, `zx_three) + zx_p4 + zx_p8;
  initial zx_v4 = 4'(zx_c8);
endmodule
