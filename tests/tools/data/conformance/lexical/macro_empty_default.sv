// Function-like macros whose formal has an empty default (an empty or omitted actual gives
// nothing) and an object-like macro whose text starts with a parenthesis.
`define EMPTYDEF(a=) (a + 0)
`define PARENOBJ (1+2)
module lx_macro_empty_default;
  int x;
  initial begin
    x = `EMPTYDEF(3);
    x = `EMPTYDEF();
    x = `PARENOBJ;
  end
endmodule
