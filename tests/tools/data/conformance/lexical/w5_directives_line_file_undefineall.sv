// Macros with default arguments and stringification, `__FILE__ and `__LINE__ in and out of
// macros, `line, `pragma, `celldefine and `undefineall.
`define W5_ADD(a, b = 1) ((a) + (b))
`define W5_STR(x) `"x`"
`define W5_QSTR(x) `"prefix `\`"x`\`" suffix`"
`define W5_CAT(a, b) a``b
`define W5_FL `__FILE__
`define W5_LN `__LINE__
`celldefine
module w5_directives_top;
  localparam int A = `W5_ADD(2);
  localparam int B = `W5_ADD(2, 3);
  localparam string S = `W5_STR(hello world);
  localparam string Q = `W5_QSTR(in);
  logic `W5_CAT(fo, o);
  localparam string F = `__FILE__;
  localparam int L = `__LINE__;
  localparam int L2 = `W5_LN;
  localparam string F2 = `W5_FL;
  initial $display("%s %0d", `__FILE__, `__LINE__);
`line 100 "w5_other.sv" 0
  wire w100;
`pragma protect begin
`pragma protect end
endmodule
`endcelldefine
`undefineall
`ifdef W5_ADD
  `error_not_expected
`endif
