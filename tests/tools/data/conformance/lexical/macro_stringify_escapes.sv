// Stringification with `" and `\`", pasting across an argument and text, and a multi-line
// body whose continuation lines hold comments.
`define LXQ_S(x) `"x`"
`define LXQ_Q(x) `"say `\`"x`\`" now`"
`define LXQ_NAME(p, n) p``n``_r
`define LXQ_BODY(r, v) \
  r = v; /* first */ \
  r = r + 1; // second line comment \
  r = r * 2;
module lx_macro_stringify;
  string s;
  int lxq_ab_r, t;
  initial begin
    s = `LXQ_S(a + b);
    s = `LXQ_S( spaced   out );
    s = `LXQ_Q(hi);
    `LXQ_NAME(lxq_, ab) = 1;
    `LXQ_BODY(t, 3)
    t = `__LINE__;
    s = `__FILE__;
  end
endmodule
