// A configuration written before the modules it names, with instance rules on a path of
// three levels and a cell rule choosing a configuration from another library.
config nqc_dp_cfg3;
  design nqc_dp_t3;
  instance nqc_dp_t3.u1.u2 use nqc_dp_lib.nqc_dp_leaf3;
  instance nqc_dp_t3.u1 liblist nqc_dp_lib work;
  cell nqc_dp_leaf3 use nqc_dp_lib.nqc_dp_leaf3:config;
endconfig
module nqc_dp_leaf3; endmodule
module nqc_dp_mid3; nqc_dp_leaf3 u2 (); endmodule
module nqc_dp_t3; nqc_dp_mid3 u1 (); endmodule
