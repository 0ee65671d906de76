// Stringification of actuals: an actual that is a macro use (expanded before the quotes
// close) or the line of the use, `\`" inside a body, blanks around and inside an actual, a
// formal pasted inside a string with ``, and the line of a use inside a body's `" string.
`define zp_str(x) `"x`"
`define zp_num 42
`define zp_pair_str(a, b) `"a and b`"
`define zp_quote_inside(x) `"say `\`"x`\`" now`"
`define zp_msg_pre(tag) `"pre_``tag``_post`"
`define zp_lit "lit\\val"
`define zp_at_line `"at line `__LINE__`"

module zp_stringify_corners;
  string s1 = `zp_str(`zp_num);
  string s2 = `zp_str(a + b);
  string s3 = `zp_pair_str(`zp_num, `zp_num);
  string s4 = `zp_quote_inside(hello);
  string s5 = `zp_msg_pre(mid);
  string s6 = `zp_str(  spaced   out  );
  string s7 = `zp_lit;
  string s8 = `zp_str(`__LINE__);
  string s9 = `zp_at_line;
  initial $display("%s %s %s %s %s %s %s %s %s", s1, s2, s3, s4, s5, s6, s7, s8, s9);
endmodule
