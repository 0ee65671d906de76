interface if_vif (input logic clk);
  logic [7:0] data;
  logic en;
  modport drv (output data, en);
  clocking cb @(posedge clk);
    output data;
  endclocking
endinterface
class if_driver;
  virtual if_vif vif;
  virtual if_vif.drv vdrv;
  function new(virtual if_vif v);
    vif = v;
  endfunction
  task run();
    @(posedge vif.clk);
    vif.data <= 8'h1;
    vif.cb.data <= 8'h2;
    vdrv.en <= 1;
  endtask
endclass
module if_vif_top;
  logic clk;
  if_vif bus (clk);
  virtual if_vif vi = bus;
  if_driver d;
  initial begin
    d = new(bus);
    d.vdrv = bus;
    fork d.run(); join_none
    vi.en = 0;
  end
endmodule
