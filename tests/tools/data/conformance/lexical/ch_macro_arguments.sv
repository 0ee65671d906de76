`define EMPTY
`define ONE_ARG(x) x
`define DEF_ARG(a, b = 3, c = a) (a + b + c)
`define STRINGIFY(x) `"x`"
`define NESTED(x) `ONE_ARG(x) + `ONE_ARG(1)
`define ESC_Q(x, y) `"x: `\`"y`\`"`"
`define PAREN(x) (x)
module macro_arguments_m;
  int a = `DEF_ARG(1) + `DEF_ARG(1, 2) + `DEF_ARG(1, , 4) + `NESTED(2) + `PAREN((1 + 2) == 0 ? 1 : 0);
  string s = `STRINGIFY(hello world);
  string q = `ESC_Q(left, right);
  `EMPTY
  int b = `ONE_ARG( ( 3 ) );
  int c = `ONE_ARG({1'b0, 1'b1});
endmodule
`undefineall
`ifndef EMPTY
module macro_arguments_n; endmodule
`endif
