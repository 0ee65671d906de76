// A class driving and sampling through the clocking block of a virtual interface: waits on
// the block's event, synchronous drives with and without a cycle delay, cycle delays on
// the block, and a sample read through the modport's clocking block.
interface clk_cvd_bus (input logic clk);
  logic req, ack;
  logic [7:0] data;
  clocking cb @(posedge clk);
    output req, data;
    input ack;
  endclocking
  modport tb (clocking cb);
endinterface
module clk_cvd_top (input logic clk);
  clk_cvd_bus bus (clk);
  class clk_cvd_drv;
    virtual clk_cvd_bus.tb vif;
    function new(virtual clk_cvd_bus.tb vif); this.vif = vif; endfunction
    task send(logic [7:0] d);
      @(vif.cb);
      vif.cb.req <= 1'b1;
      vif.cb.data <= d;
      vif.cb.req <= ##2 1'b0;
      wait (vif.cb.ack == 1'b1);
      repeat (2) @(vif.cb);
    endtask
  endclass
  clk_cvd_drv drv;
  initial begin
    drv = new(bus.tb);
    drv.send(8'h5A);
  end
endmodule
