module ol_cuk_leaf (a, y);
  input a;
  output y;
  assign y = ~a;
endmodule
module ol_cuk_top;
  reg a;
  wire y;
  ol_cuk_leaf u (a, y);
  initial begin
    a = 0;
    #1 if (y !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
config ol_cuk_leaf_cfg;
  design work.ol_cuk_leaf;
  default liblist work;
endconfig
config ol_cuk_cfg;
  design work.ol_cuk_top;
  instance ol_cuk_top.u use work.ol_cuk_leaf_cfg : config;
endconfig
`begin_keywords "1364-1995"
module ol_cuk_after (logic, int);
  input logic;
  output int;
  assign int = logic;
endmodule
`end_keywords
