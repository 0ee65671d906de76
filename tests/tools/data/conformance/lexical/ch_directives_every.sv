`define A 1
`define B(x, y = 2) ((x) + (y))
`define STR(x) `"x`"
`define CAT(a, b) a``b
`define ML(a) \
  a + \
  1
`ifdef A
  `ifndef B_UNDEF
    `define OK
  `elsif C
  `else
  `endif
`elsif D
`else
`endif
`line 10 "foo.sv" 0
`pragma protect begin
`pragma protect end
`begin_keywords "1364-2001"
module directives_every_old; reg logic; wire bit; endmodule
`end_keywords
`begin_keywords "1800-2005"
module directives_every_mid; logic until; endmodule
`end_keywords
`undef A
`timescale 1ns/10ps
`default_nettype wire
`unconnected_drive pull1
`nounconnected_drive
`celldefine
module directives_every_m; int `CAT(x, y) = `B(1) + `B(1, 3); string s = `STR(hi); int z = `ML(2); initial $display(`__FILE__, `__LINE__); endmodule
`endcelldefine
`resetall
