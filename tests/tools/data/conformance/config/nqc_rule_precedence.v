// A configuration whose rules overlap: a default liblist, a cell rule naming a library (with a
// use, as a liblist may not follow it), a cell rule without one, and instance rules at several
// depths of one path, the deeper one choosing a library list and the shallower one a cell.
module nqc_rp_gate (input a, output y);
  assign y = ~a;
endmodule
module nqc_rp_mid (input a, output y);
  wire t;
  nqc_rp_gate g1 (a, t);
  nqc_rp_gate g2 (t, y);
endmodule
module nqc_rp_top (input a, output y);
  nqc_rp_mid m (a, y);
endmodule
config nqc_rp_cfg;
  design work.nqc_rp_top;
  default liblist nqc_fast_lib work;
  cell nqc_slow_lib.nqc_rp_gate use work.nqc_rp_gate;
  cell nqc_rp_gate liblist nqc_slow_lib;
  cell nqc_rp_mid use work.nqc_rp_mid;
  instance nqc_rp_top.m liblist work;
  instance nqc_rp_top.m.g1 liblist nqc_fast_lib;
  instance nqc_rp_top.m.g2 use nqc_slow_lib.nqc_rp_gate;
endconfig
