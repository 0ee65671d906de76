// An escaped quote inside a stringified macro text, and a macro name inside a plain string that is not expanded.
`define LXQ_QQ(x) `"x `\`"inner`\`" x`"
module lx_macro_quote;
  string s = `LXQ_QQ(w);
  string t = "`LXQ_QQ(w)";
endmodule
