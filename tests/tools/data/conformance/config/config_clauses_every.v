// Configurations with every clause: designs from several libraries, default liblists,
// cell clauses with liblist and with use of a cell or of another configuration, and
// instance clauses choosing a library, a cell or a configuration.
module cce_leaf (input a, output y);
  assign y = a;
endmodule
module cce_mid (input a, output y);
  cce_leaf l0 (a, y);
endmodule
module cce_top (input a, output y, z);
  cce_mid m0 (a, y);
  cce_leaf l1 (a, z);
endmodule
config cce_inner;
  design work.cce_mid;
  default liblist work;
endconfig
config cce_cfg;
  design work.cce_top work.cce_leaf;
  default liblist work lib_alt lib_gate;
  cell cce_leaf liblist lib_gate work;
  cell work.cce_mid use work.cce_inner:config;
  instance cce_top.l1 liblist lib_alt;
  instance cce_top.m0 use cce_inner:config;
  instance cce_top.m0.l0 use work.cce_leaf;
endconfig
