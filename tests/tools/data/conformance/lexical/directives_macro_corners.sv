// Macro corners: defaults for some arguments, an empty argument, token pasting with
// ``, stringification with `" and an escaped quote `\`", a body continued over lines,
// predefined file and line macros, undefining everything, and conditions over chains of
// names.
`define MDC_ADD(a, b = 1, c = 0) ((a) + (b) + (c))
`define MDC_NAME(pre, post) pre``_``post
`define MDC_STR(x) `"x`"
`define MDC_QUOTED(x) `"say `\`"x`\`"`"
`define MDC_BLOCK(v) \
  begin \
    v = v + 1; \
  end
`define MDC_FLAG
module mdc_top;
  int `MDC_NAME(cnt, a) = `MDC_ADD(1);
  int cnt_b = `MDC_ADD(1, , 5);
  string s0 = `MDC_STR(hello world);
  string s1 = `MDC_QUOTED(hi);
  string where = `__FILE__;
  int line = `__LINE__;
  initial begin
    `MDC_BLOCK(cnt_a)
`ifdef MDC_NONE
    cnt_b = 0;
`elsif MDC_FLAG
    cnt_b = cnt_b * 2;
`else
    cnt_b = -1;
`endif
`ifndef MDC_FLAG
    cnt_b = -2;
`endif
    $display("%0d %0d %s %s %s %0d", cnt_a, cnt_b, s0, s1, where, line);
  end
endmodule
`undefineall
`ifdef MDC_FLAG
module mdc_never; endmodule
`endif
