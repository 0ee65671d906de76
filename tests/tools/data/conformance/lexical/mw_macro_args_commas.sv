// Macro arguments holding commas inside braces, inside strings and inside brackets, a
// default argument whose text holds a comma in a string, an argument left empty to take its
// default, identity macros nested in arguments and names, and condition chains with
// elsif and else picking the unit.
`define MW_MA_ADD(a, b) a + b
`define MW_MA_PAIR(a, b) {a, b}
`define MW_MA_SHOW(x) $display(x)
`define MW_MA_TWO(a, b = "d,e") $display(a, b)
`define MW_MA_ID(x) x
`define MW_MA_ON 1
`ifdef MW_MA_NEVER
  this text is skipped
`elsif MW_MA_ON
module mw_macro_args_commas;
  logic [3:0] v [2][2];
  int x = `MW_MA_ADD({4'd1, 4'd2}, 3);
  logic [15:0] y = `MW_MA_PAIR("a,b", "c");
  int z = `MW_MA_ADD(v[0][1], 2);
  int `MW_MA_ID(named) = `MW_MA_ID(`MW_MA_ID(1));
  int `MW_MA_ID( spaced ) ;
  initial begin
    `MW_MA_SHOW("with, comma");
    `MW_MA_SHOW({"x", ",", "y"});
    `MW_MA_TWO(1);
    `MW_MA_TWO(1, 2);
    `MW_MA_TWO(1, );
  end
endmodule
`else
  neither is this
`endif
`undef MW_MA_ADD
`undef MW_MA_PAIR
`undef MW_MA_SHOW
`undef MW_MA_TWO
`undef MW_MA_ID
`undef MW_MA_ON
