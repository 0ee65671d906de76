// Configuration rules: a design of several cells with and without a library, a default
// liblist of one library, instance rules using a cell with parameters and a configuration,
// parameters alone with a configuration, a cell rule with liblist, an empty liblist, and the
// closing label.
module q4_cu_leaf #(parameter int W = 1) (input logic [W-1:0] a);
endmodule
module q4_cu_mid;
  logic [3:0] a;
  q4_cu_leaf #(4) l (.a);
endmodule
module q4_cu_top;
  logic a;
  q4_cu_mid m1 ();
  q4_cu_mid m2 ();
  q4_cu_leaf l0 (.a);
endmodule
module q4_cu_aux;
endmodule
config q4_cu_inner;
  design work.q4_cu_mid;
  default liblist work;
endconfig
config q4_cu_cfg;
  localparam int WIDE = 8;
  design work.q4_cu_top q4_cu_aux;
  default liblist work;
  instance q4_cu_top.m1 use work.q4_cu_inner:config;
  instance q4_cu_top.m2.l use work.q4_cu_leaf #(.W(WIDE));
  instance q4_cu_top.m2 use #(.W(2)) : config;
  instance q4_cu_top.l0 liblist;
  cell q4_cu_leaf liblist work;
  cell work.q4_cu_mid use q4_cu_mid;
endconfig : q4_cu_cfg
