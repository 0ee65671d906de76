// A configuration with a default clause after an instance rule, comments between its
// statements, and a closing label.
module nqc_ro_leaf; endmodule
module nqc_ro_top; nqc_ro_leaf u (); endmodule
config nqc_ro_cfg;
  // the design statement comes first; the rules follow in any order
  design work.nqc_ro_top;
  instance nqc_ro_top.u use work.nqc_ro_leaf;
  /* a default after an instance rule */
  default liblist work;
endconfig : nqc_ro_cfg
