// Token pasting that builds based numbers, keywords and names from empty or macro-made
// parts, and macro strings holding escaped quotes and expanded macros.
`define S49P_NUM(w, b, v) w``'``b``v
`define S49P_KW(a) a``ire
`define S49P_SUF _tail
`define S49P_P2(a, b) a``b
`define S49P_PE(a, b) a``b``_end
`define S49P_INNER 42
`define S49P_STRM(x) `"value x`"
`define S49P_QQ(x) `"`\`"x`\`" said`"
module s49p_paste_stringify;
  wire [3:0] n1 = `S49P_NUM(4, b, 1010);
  wire [7:0] n2 = `S49P_NUM(8, h, f0);
  wire [5:0] n3 = `S49P_NUM(6, o, 17);
  `S49P_KW(w) k1;
  wire `S49P_P2(sig, `S49P_SUF);
  wire `S49P_PE(, x);
  wire `S49P_PE(y, );
  wire `S49P_P2(a1, 2b3);
  assign sig_tail = k1 ^ x_end ^ y_end ^ a12b3;
  localparam string S1 = `S49P_STRM(`S49P_INNER);
  localparam string S2 = `S49P_QQ(hi);
  localparam string S3 = `S49P_STRM(a + b);
endmodule
