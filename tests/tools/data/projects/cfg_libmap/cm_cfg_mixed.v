// The second lane takes the gate-level multiplier; the first keeps the behavioural one.
config cm_cfg_mixed;
  design work.cm_top;
  default liblist work gatelib;
  instance cm_top.u_mac1.u_mul use work.cm_mul_gates;
  cell cm_add8 liblist work;
endconfig
