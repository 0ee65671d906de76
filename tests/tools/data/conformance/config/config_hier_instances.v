// Configurations with instance clauses at several depths, a cell clause choosing a
// configuration for a cell, library-qualified design cells, and one configuration used by
// another for a sub-hierarchy.
module cf_hi_leaf (input a, output y); assign y = a; endmodule
module cf_hi_mid (input a, output y); cf_hi_leaf l1 (a, n); cf_hi_leaf l2 (n, y); endmodule
module cf_hi_top (input a, output y); cf_hi_mid m (a, y); endmodule
config cf_hi_sub;
  design work.cf_hi_mid;
  default liblist work;
  instance cf_hi_mid.l2 liblist work;
endconfig
config cf_hi_main;
  design work.cf_hi_top;
  default liblist work;
  instance cf_hi_top.m use work.cf_hi_sub:config;
  instance cf_hi_top.m.l1 use work.cf_hi_leaf;
  cell cf_hi_leaf liblist work;
endconfig
