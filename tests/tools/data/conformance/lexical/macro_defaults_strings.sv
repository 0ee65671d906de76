`define LX_MAX(a, b = 0) ((a) > (b) ? (a) : (b))
`define LX_STR(x) `"x`"
`define LX_CAT(p, s) p``_``s
`define LX_MSG(m) $display(`"msg: m `\`"quoted`\`"`")
`define LX_EMPTY
`define LX_MULTI(x) \
  begin \
    lx_v = x; \
    lx_w = x + 1; \
  end
module lx_macro_defaults;
  int lx_v, lx_w, lx_a_b;
  string s;
  initial begin
    lx_v = `LX_MAX(3, 4);
    lx_v = `LX_MAX(5);
    lx_v = `LX_MAX(1, ) + 0;
    s = `LX_STR(hello world);
    `LX_CAT(lx_a, b) = 1;
    `LX_MSG(text);
    `LX_MULTI(7)
    lx_v = lx_v `LX_EMPTY + 1;
  end
endmodule
`undef LX_MAX
`ifdef LX_MAX
  `error_this_is_skipped
`endif
`undefineall
`ifndef LX_STR
module lx_after_undefineall; endmodule
`endif
