// Token pasting that builds an escaped name, and escaped names with operator characters.
`define LXE_ESC(x) \x``_y
module lx_macro_escaped;
  logic `LXE_ESC(a);
  logic \b+c ;
  initial \a_y = \b+c ;
endmodule
