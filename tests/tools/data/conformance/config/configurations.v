module cf_leaf (output y);
  assign y = 1'b1;
endmodule
module cf_leaf_alt (output y);
  assign y = 1'b0;
endmodule
module cf_top;
  wire y1, y2;
  cf_leaf u1 (y1);
  cf_leaf u2 (y2);
endmodule
config cf_cfg;
  design work.cf_top;
  default liblist work;
  instance cf_top.u2 use work.cf_leaf_alt;
  cell cf_leaf liblist work;
endconfig
config cf_cfg2;
  design cf_top;
  instance cf_top.u1 liblist work;
  cell work.cf_leaf_alt use cf_leaf;
endconfig
