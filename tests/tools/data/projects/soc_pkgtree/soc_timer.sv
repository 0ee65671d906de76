`include "soc_defs.svh"
module soc_timer
  import soc_base_pkg::*;
(
  soc_apb_if.completer apb,
  output logic         irq
);
  data_t count, limit;
  wire hit = count == limit && limit != '0;
  always_ff @(posedge apb.pclk or negedge apb.presetn)
    if (!apb.presetn) begin
      count <= '0;
      limit <= '0;
    end else begin
      count <= hit ? '0 : count + 1'b1;
      if (apb.access_phase() && apb.pwrite) limit <= apb.pwdata;
    end
  `SOC_FF(irq, hit, 1'b0, apb.pclk, apb.presetn)
  assign apb.prdata = apb.paddr[2] ? limit : count;
  assign apb.pready = 1'b1;
  assign apb.pslverr = 1'b0;
endmodule
