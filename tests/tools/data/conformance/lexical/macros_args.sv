`define WIDTH 8
`define MAX(a, b) ((a) > (b) ? (a) : (b))
`define MSG(x) $display(`"value x = %0d`", x)
`define CAT(a, b) a``b
`define DEFARG(a, b = 3) (a + b)
`define EMPTY
`define MULTI(n) \
  logic [n-1:0] sig_``n; \
  assign sig_``n = '0;
`define STR(s) `"s`"
`define ESCQ `\`"quoted`\`"
module lex_macros;
  logic [`WIDTH-1:0] v;
  int `CAT(my, var);
  `MULTI(4)
  `MULTI(8)
  initial begin
    v = `MAX(3, 5);
    myvar = `DEFARG(1);
    myvar = `DEFARG(1, 2);
    myvar = `DEFARG(, 2) + 0 `EMPTY;
    `MSG(myvar);
    $display(`STR(hello));
    $display(`ESCQ);
  end
endmodule
`undef WIDTH
`ifdef WIDTH
  `error_should_not_appear
`endif
