`define LX_A
`define LX_LEVEL 2
module lx_elsif;
`ifdef LX_NONE
  wire none;
`elsif LX_A
  `ifndef LX_B
    `ifdef LX_A
      wire a_not_b;
    `else
      wire never1;
    `endif
  `elsif LX_A
    wire never2;
  `else
    wire never3;
  `endif
`else
  wire never4;
`endif
`ifdef LX_LEVEL
  localparam L = `LX_LEVEL;
`endif
`ifdef LX_NONE `define LX_X 1 `else `define LX_X 0 `endif
  localparam X = `LX_X;
endmodule
