// A virtual interface of a modport that exports a clocking block, used from a class to drive and sample through the clocking block.
interface ze_vif_bus (input logic clk);
  logic [7:0] data;
  logic valid;
  clocking cb @(posedge clk);
    output data, valid;
    input #1step sampled = data;
  endclocking
  modport tb (clocking cb, input clk);
  modport dut (input data, valid, clk);
endinterface
module ze_vif_user;
  class drv_c;
    virtual ze_vif_bus.tb vif;
    function new(virtual ze_vif_bus.tb v); vif = v; endfunction
    task send(bit [7:0] b);
      @(vif.cb);
      vif.cb.data <= b;
      vif.cb.valid <= 1'b1;
      @(vif.cb) vif.cb.valid <= 1'b0;
      if (vif.cb.sampled != b) $display("late");
    endtask
  endclass
  logic clk = 0;
  ze_vif_bus bus (clk);
  drv_c d;
  initial begin
    d = new(bus);
    d.send(8'h5);
  end
endmodule
