// A configuration with a design line naming libraries, a default liblist, and cell and instance rules.
module cf_leaf (input a, output y);
  assign y = a;
endmodule
module cf_top (input a, output y1, y2);
  cf_leaf u1 (a, y1);
  cf_leaf u2 (a, y2);
endmodule
config cf_cfg;
  design work.cf_top;
  default liblist work;
  cell cf_leaf liblist work;
  instance cf_top.u2 use work.cf_leaf;
endconfig
