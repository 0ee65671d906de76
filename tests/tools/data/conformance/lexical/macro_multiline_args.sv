// Macro uses whose arguments span lines with comments between them, a macro whose body holds a
// conditional directive, an escaped macro name, comments among the formals, and a macro used
// inside a stringified argument (expanded in the string).
`define ADD(a, b) ((a) + (b))
`define SEL(x) `ifdef x 1 `else 0 `endif
`define FLAG
`define \esc+mac 5
`define STR(s) `"s`"
`define JOIN(a,b) a``b
`define ARGS(a, /* comment */ b) a - b
module lx_macro_multiline_args;
  int v, xy;
  initial begin
    v = `ADD(1, // first
             2);
    v = `ADD(
      3,
      4
    );
    v = `SEL(FLAG);
    v = `SEL(NOPE);
    v = `\esc+mac ;
    v = `ARGS(5, 1);
    `JOIN(x, y) = `STR(ab) == "" ? 1 : 0;
    $display(`STR(`ADD(1,2)));
  end
endmodule
