// Macro calls whose actuals hold nested calls with defaults left out, with empty actuals, and
// with nested parentheses, function calls, braces and strings holding commas.
`define zp_n(a = 1, b = 2) (a + b)
`define zp_m(x, y = 10) (x * y)
`define zp_cat(a, b) {a, b}
`define zp_first(a, b = "x,y") a

module zp_nested_default_calls;
  localparam int p1 = `zp_m(`zp_n());
  localparam int p2 = `zp_m(`zp_n(,5), `zp_n(3));
  localparam int p3 = `zp_m(`zp_n( , ));
  function automatic int add2(int a, int b); return a + b; endfunction
  localparam int p4 = `zp_m(add2(1, 2) == add2(2, 1) ? 4 : 5, (3));
  localparam logic [7:0] p5 = `zp_cat(4'h1, `zp_cat(2'b0, 2'b1));
  localparam string p6 = `zp_first("a,b");
  localparam int p7 = `zp_first(`zp_m(2, `zp_n(1, )), `zp_n());
  initial $display("%0d %0d %0d %0d %0d %s %0d", p1, p2, p3, p4, p5, p6, p7);
endmodule
