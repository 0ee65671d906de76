// Macro bodies ending in a line comment or holding a block comment, string arguments with commas, and the file macros.
`define LXB_INC(a) a + 1 // not part of the body
`define LXB_DBL(a) /* kept out */ a * 2
`define LXB_PAIR(a, b) $sformatf("%0d,%0d", a, b)
module lx_macro_body;
  int a = `LXB_INC(1);
  int b = `LXB_DBL(2);
  string s = `LXB_PAIR(1, 2);
  string u = `__FILE__;
  int l = `__LINE__;
endmodule
