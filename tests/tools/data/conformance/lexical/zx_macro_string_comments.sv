// Strings built with `" in macro bodies whose text holds "//" and "/*": the text between the
// quotes is a string's, so nothing of it is a comment, while a comment after the closing `"
// is dropped as usual; escaped quotes inside do not end the string.
`define zx_url(host, path) `"https://host/path`" // an address
`define zx_glob(dir) `"dir/*.log`" /* every log of a folder */
`define zx_note(x) `"x // kept: part of the text`"
`define zx_said(who, what) `"who said `\`"what // or so`\`"`" // the quote is kept

module zx_macro_string_comments;
  string zx_a = `zx_url(zx.example, docs/index.html);
  string zx_b = `zx_glob(/var/run);
  string zx_c = `zx_note(count);
  string zx_d = `zx_said(Ann, hello);
  initial $display("%s %s %s %s", zx_a, zx_b, zx_c, zx_d);
endmodule
