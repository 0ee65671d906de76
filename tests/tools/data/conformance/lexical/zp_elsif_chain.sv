// A twenty-long `elsif chain whose taken branch is late, one nested inside another branch, and
// a chain where only the `else is taken.
`define ZP_SEL_17
`define zp_pick(v) localparam int zp_sel = v;
module zp_elsif_chain;
`ifdef ZP_SEL_0 `zp_pick(0)
`elsif ZP_SEL_1 `zp_pick(1)
`elsif ZP_SEL_2 `zp_pick(2)
`elsif ZP_SEL_3 `zp_pick(3)
`elsif ZP_SEL_4 `zp_pick(4)
`elsif ZP_SEL_5 `zp_pick(5)
`elsif ZP_SEL_6 `zp_pick(6)
`elsif ZP_SEL_7 `zp_pick(7)
`elsif ZP_SEL_8 `zp_pick(8)
`elsif ZP_SEL_9 `zp_pick(9)
`elsif ZP_SEL_10 `zp_pick(10)
`elsif ZP_SEL_11 `zp_pick(11)
`elsif ZP_SEL_12 `zp_pick(12)
`elsif ZP_SEL_13 `zp_pick(13)
`elsif ZP_SEL_14 `zp_pick(14)
`elsif ZP_SEL_15 `zp_pick(15)
`elsif ZP_SEL_16 `zp_pick(16)
`elsif ZP_SEL_17
  `ifdef ZP_INNER_A wire zp_a;
  `elsif ZP_SEL_17 `zp_pick(17)
  `else wire zp_never;
  `endif
`elsif ZP_SEL_18 `zp_pick(18)
`elsif ZP_SEL_19 `zp_pick(19)
`else `zp_pick(99)
`endif
`ifdef ZP_NONE_A wire zp_x;
`elsif ZP_NONE_B wire zp_y;
`elsif ZP_NONE_C wire zp_z;
`else wire zp_else_taken;
`endif
  initial $display("%0d", zp_sel);
endmodule
