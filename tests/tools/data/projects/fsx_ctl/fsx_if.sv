interface fsx_if (input logic clk);
  import fsx_cfg_pkg::*;
  cmd_t cmd;
  logic valid, ready;
  modport src (output cmd, valid, input ready);
  modport dst (input cmd, valid, output ready);
endinterface
