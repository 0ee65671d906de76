// Macro bodies and defaults holding strings that end in an escaped backslash, with a comment
// after them, and strings whose escaped quote is followed by slashes: each string ends where
// its closing quote stands, so the comment is dropped and the next line is source again, and a
// macro's own name in a later string of its body stays text.
`define zx_win_root "C:\\" // the drive's root directory
`define zx_join_path(dir, file = "x.log") {dir, "\\", file} /* joined the Windows way */
`define zx_sep(s = "\\") s // a separator defaulting to one backslash
`define zx_quoted_url "say \"http://zx.example/\" \\" // a quote and slashes in the string
`define zx_usage {"C:\\", " and `zx_usage in a string is text, not a use of itself"}

module zx_macro_string_backslash;
  string zx_root = `zx_win_root;
  string zx_path = `zx_join_path(`zx_win_root);
  string zx_other = `zx_join_path("D:", "y.txt");
  string zx_s = `zx_sep();
  string zx_u = `zx_quoted_url;
  string zx_help = `zx_usage;
  initial $display("%s %s %s %s %s", zx_root, zx_path, zx_other, zx_s, zx_u);
endmodule
