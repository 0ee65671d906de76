// Macro texts with a one-line comment after the last continued line, a string holding "//"
// inside a macro, an empty macro used between items, a string literal continued over a line
// with a backslash, pasting through a nested macro and stringifying a pasted name, the line
// number taken inside a macro, and a decimal literal of 128 bits.
`define MW_MC_INC(a) a + \
  1 // this comment is not part of the text
`define MW_MC_URL "http://example/path // kept"
`define MW_MC_NONE
`define MW_MC_PAIR(a, b) a``b
`define MW_MC_CAT3(a, b, c) `MW_MC_PAIR(a, `MW_MC_PAIR(b, c))
`define MW_MC_STR(x) `"x`"
`define MW_MC_WRAP(x) `MW_MC_STR(pre_``x)
`define MW_MC_LINE `__LINE__
`define MW_MC_MSG(t) $display(`"t: %0d`", `__LINE__)
module mw_macro_comments_strings;
  int x = `MW_MC_INC(2);
  string url = `MW_MC_URL;
  `MW_MC_NONE int y; `MW_MC_NONE
  string long_text = "first part \
second part";
  logic `MW_MC_CAT3(p, q, r);
  string wrapped = `MW_MC_WRAP(mid);
  int at = `MW_MC_LINE;
  logic [127:0] big = 128'd340282366920938463463374607431768211455;
  initial begin
    pqr = 1'b1;
    `MW_MC_MSG(here);
  end
endmodule
`undef MW_MC_INC
`undef MW_MC_URL
`undef MW_MC_NONE
`undef MW_MC_PAIR
`undef MW_MC_CAT3
`undef MW_MC_STR
`undef MW_MC_WRAP
`undef MW_MC_LINE
`undef MW_MC_MSG
