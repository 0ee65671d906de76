module cf2_leaf (input a, output y); assign y = a; endmodule
module cf2_leaf_alt (input a, output y); assign y = ~a; endmodule
module cf2_mid (input a, output y); cf2_leaf l (a, y); endmodule
module cf2_top (input a, output y1, y2);
  cf2_mid m1 (a, y1);
  cf2_mid m2 (a, y2);
endmodule
config cf2_cfg;
  design work.cf2_top;
  default liblist work;
  instance cf2_top.m1.l use work.cf2_leaf_alt;
  cell cf2_mid liblist work;
endconfig
config cf2_cfg2;
  design cf2_top;
  instance cf2_top.m2 use cf2_cfg;
  cell work.cf2_leaf use cf2_leaf_alt;
endconfig
