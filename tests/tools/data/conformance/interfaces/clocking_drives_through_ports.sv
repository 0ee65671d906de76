// Cycle-delayed synchronous drives of clocking signals through a virtual interface, a virtual modport, a modport port and an interface port, with no default clocking anywhere.
interface ze_cbport_if (input logic clk);
  logic v;
  clocking cb @(posedge clk); output v; endclocking
  modport tb (clocking cb);
endinterface
class ze_cbport_drv;
  virtual ze_cbport_if vif;
  virtual ze_cbport_if.tb mvif;
  task run();
    vif.cb.v <= ##2 1'b1;
    mvif.cb.v <= ##1 1'b0;
  endtask
endclass
module ze_cbport_m (ze_cbport_if.tb bus);
  initial bus.cb.v <= ##1 1'b1;
endmodule
program ze_cbport_p (ze_cbport_if bus);
  initial bus.cb.v <= ##3 1'b0;
endprogram
