`include "hm_common.svh"
// The register names as strings, from the same list, for a debug port.
module hm_names (input logic [1:0] sel, output string name);
  string names [4];
  int n = 0;
`define HM_REG(name, offset, reset) initial names[offset >> 2] = `HM_STR(name);
`include "hm_regs.svh"
  assign name = names[sel];
endmodule
