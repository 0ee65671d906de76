// A configuration with a design line naming libraries, a default liblist, and cell and instance rules.
module cf_r_leaf (input a, output y);
  assign y = a;
endmodule
module cf_r_top (input a, output y1, y2);
  cf_r_leaf u1 (a, y1);
  cf_r_leaf u2 (a, y2);
endmodule
config cf_r_cfg;
  design work.cf_r_top;
  default liblist work;
  cell cf_r_leaf liblist work;
  instance cf_r_top.u2 use work.cf_r_leaf;
endconfig
