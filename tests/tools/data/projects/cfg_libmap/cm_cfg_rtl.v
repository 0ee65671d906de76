// Everything behavioural.
config cm_cfg_rtl;
  design work.cm_top;
  default liblist work;
endconfig
