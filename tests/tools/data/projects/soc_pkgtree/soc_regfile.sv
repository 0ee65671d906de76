`include "soc_defs.svh"
module soc_regfile
  import soc_base_pkg::*;
#(parameter int unsigned WORDS = 8)
(
  soc_apb_if.completer apb,
  output data_t        ctrl
);
  data_t regs [WORDS];
  localparam int unsigned IW = $clog2(WORDS);
  wire [IW-1:0] idx = apb.paddr[IW+1:2];
  always_ff @(posedge apb.pclk or negedge apb.presetn)
    if (!apb.presetn) begin
      foreach (regs[i]) regs[i] <= '0;
    end else if (apb.access_phase() && apb.pwrite) begin
      regs[idx] <= apb.pwdata;
    end
  assign apb.prdata = regs[idx];
  assign apb.pready = 1'b1;
  assign apb.pslverr = 1'b0;
  assign ctrl = regs[0];
endmodule
