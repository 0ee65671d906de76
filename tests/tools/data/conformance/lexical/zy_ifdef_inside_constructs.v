// Conditional compilation in the middle of constructs: inside a port list, a parameter list,
// an expression, a concatenation, a case statement between items, an if before its else, a
// UDP-free gate terminal list and a macro text that itself holds a condition.
`define ZY_IIC_WIDE
module zy_ifdef_inside_constructs #(parameter A = 1
`ifdef ZY_IIC_WIDE
  , parameter B = 2
`endif
  ) (input [3:0] x,
`ifdef ZY_IIC_NARROW
  input narrow_only,
`else
  input [1:0] wide_only,
`endif
  output [7:0] y);
  assign y = x +
`ifdef ZY_IIC_WIDE
    B
`else
    A
`endif
    ;
  wire [5:0] cat = {x, `ifdef ZY_IIC_WIDE wide_only `else 2'b00 `endif};
  reg [1:0] k;
  always @(x) begin
    case (x[1:0])
      2'd0: k = 0;
`ifndef ZY_IIC_NARROW
      2'd1: k = 1;
`endif
      default: k = 3;
    endcase
    if (x[3]) k = 2;
`ifdef ZY_IIC_WIDE
    else k = k;
`endif
  end
  and (n, x[0]
`ifdef ZY_IIC_WIDE
    , x[1]
`endif
    );
endmodule
`undef ZY_IIC_WIDE
