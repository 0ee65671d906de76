// mode: v95
// Macros in the forms a Verilog 95 suite uses: object-like macros holding numbers, operators,
// statements and a whole declaration, a macro whose text ends in a line comment, macros in
// strings left alone, nested uses, `undef and `ifdef with `else around module items.
`define ZY_WIDTH 8
`define ZY_MSB (`ZY_WIDTH - 1)
`define ZY_ZERO {`ZY_WIDTH{1'b0}}
`define ZY_DECL reg [`ZY_MSB:0] acc;   // a declaration with a trailing comment
`define ZY_BUMP acc = acc + 1;
`define ZY_OP +
module zy_macro_v95_forms;
  `ZY_DECL
  reg [`ZY_WIDTH-1:0] other;
  initial begin
    acc = `ZY_ZERO;
    `ZY_BUMP `ZY_BUMP
    other = acc `ZY_OP 8'd3;
    if (other !== 8'd5) $display("FAILED `ZY_WIDTH");
`ifdef ZY_WIDTH
    $display("PASSED");
`else
    $display("FAILED undefined");
`endif
  end
`undef ZY_OP
`ifdef ZY_OP
  initial $display("FAILED still defined");
`endif
endmodule
`undef ZY_WIDTH
`undef ZY_MSB
`undef ZY_ZERO
`undef ZY_DECL
`undef ZY_BUMP
