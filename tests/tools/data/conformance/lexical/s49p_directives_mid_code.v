// Conditionals and macro definitions in the middle of port lists, expressions,
// sensitivity lists and case items; a port list from a macro over several continued
// lines with comments; a macro that makes a module and one that defines another macro.
`define S49P_PORTS(w) \
  input  [w-1:0] a, /* first \
  operand */ \
  input  [w-1:0] b, // second operand \
  output [w-1:0] y
`define S49P_W 4
`define S49P_MKMOD(name) module name; endmodule
`define S49P_DEFDEF(n, v) `define n v
module s49p_mid_code (
  `S49P_PORTS(`S49P_W)
`ifdef S49P_EXTRA
  , input extra
`endif
);
  assign y = (a
`ifdef S49P_NEVER
    | 4'hf
`else
  `ifndef S49P_NEVER2
    & b
  `endif
`endif
    );
  reg [3:0] r;
  always @(a
`ifdef S49P_W
    or b
`endif
    ) begin
    r = a
`define S49P_PLUS +
      `S49P_PLUS b;
    case (a)
`define S49P_ONE 4'd1
      `S49P_ONE: r = 4'd0;
      default: r = `__LINE__ - `__LINE__;
    endcase
  end
endmodule
`S49P_MKMOD(s49p_made_module)
`S49P_DEFDEF(S49P_MADE, 3)
module s49p_uses_made;
  localparam P = `S49P_MADE;
endmodule
`undef S49P_MADE
`ifdef S49P_MADE
module s49p_never; this is not Verilog endmodule
`endif
