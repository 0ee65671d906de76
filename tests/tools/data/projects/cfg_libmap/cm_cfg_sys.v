// A configuration that hands one subtree to another configuration.
config cm_cfg_sys;
  design work.cm_top;
  default liblist work;
  instance cm_top.u_mac1 use work.cm_cfg_mixed:config;
endconfig
