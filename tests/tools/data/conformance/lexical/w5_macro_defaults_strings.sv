// Macro arguments with defaults (empty, skipped and given), nested calls, commas inside
// braces and strings, token pasting into names, stringification with escaped quotes, calls
// across lines.
`define W5M_TWO(a, b) ((a) + (b))
`define W5M_S(x) `"x`"
`define W5M_MSG(tag, txt = none) $display(`"tag: `\`"txt`\`"`")
`define W5M_BODY(n) \
  logic [n-1:0] v_``n; \
  assign v_``n = '0;
`define W5M_NEST(a) `W5M_TWO(a, `W5M_TWO(1, 2))
`define W5M_ARGS(a, b = {1'b0, 1'b1}, c = "x,y") {a, b}
`define W5M_NOARGS (1 + 2)
`define W5M_SPACE_BEFORE (x) x
module w5_macro_forms;
  localparam int A = `W5M_TWO({1'b1, 1'b0}, "ab" == "ab");
  localparam int B = `W5M_TWO((2) == 2 ? 1 : 0, 3);
  localparam int C = `W5M_NEST(4);
  localparam string D = `W5M_S(a b  c);
  localparam int E = `W5M_NOARGS;
  `W5M_BODY(4)
  `W5M_BODY(8)
  logic [2:0] w = `W5M_ARGS(1'b1);
  logic [2:0] w2 = `W5M_ARGS(1'b1, 2'b10);
  logic [2:0] w3 = `W5M_ARGS(1'b0, , "p,q");
  localparam int F = `W5M_TWO(
     5,
     6);
  initial begin
    `W5M_MSG(info);
    `W5M_MSG(info, text here);
    $display(`__LINE__);
  end
endmodule
