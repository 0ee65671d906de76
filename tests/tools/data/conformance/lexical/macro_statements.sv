// Macros expanding to statements, a loop header, a stringified argument and a macro applied to itself.
`define LXS_MSG(level, text) $display(`"[level] text`")
`define LXS_LOOP(n) for (int i = 0; i < n; i++)
`define LXS_ID(x) x
module lx_macro_stmts;
  initial begin
    `LXS_MSG(INFO, hello);
    `LXS_LOOP(3) `LXS_MSG(LOOP, body);
    `LXS_ID(`LXS_ID(begin end))
  end
endmodule
