// Macros with arguments: actuals holding parentheses, braces with commas, strings with commas
// and other macro uses; a macro producing a whole always block, and macros used in a port
// list and in a parameter override.
`define ZY_MAX(a, b) ((a) > (b) ? (a) : (b))
`define ZY_CAT(x, y) {x, y}
`define ZY_SEL(v, hi, lo) v[hi:lo]
`define ZY_SHOW(msg, val) $display(msg, val)
`define ZY_FLOP(q, d, clk) always @(posedge clk) q <= d;
`define ZY_EMPTY(x) x
`define ZY_W 4
module zy_macro_args_cell #(parameter W = 1) (input [W-1:0] i, output [W-1:0] o);
  assign o = i;
endmodule

module zy_macro_args_v2001(input clk, input [`ZY_W-1:0] d, output reg [`ZY_W-1:0] q);
  wire [7:0] both = `ZY_CAT(d, `ZY_SEL(d, 3, 0));
  wire [7:0] pair = `ZY_CAT({d[1], d[0]}, {2{d[1:0]}});
  wire [7:0] bigger = `ZY_MAX(both, `ZY_MAX(pair, 8'd3));
  wire [`ZY_MAX(2, `ZY_W)-1:0] o;
  `ZY_FLOP(q, d, clk)
  zy_macro_args_cell #(`ZY_MAX(`ZY_W, 1)) c (.i(d), .o(o));
  initial begin
    `ZY_SHOW("a, b (%0d)", `ZY_MAX(3, 4));
    `ZY_SHOW("%s", "x,y");
    `ZY_EMPTY($display("PASSED"));
  end
endmodule
`undef ZY_MAX
`undef ZY_CAT
`undef ZY_SEL
`undef ZY_SHOW
`undef ZY_FLOP
`undef ZY_EMPTY
`undef ZY_W
