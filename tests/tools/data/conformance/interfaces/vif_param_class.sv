interface iv_bus #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data;
  logic valid;
  clocking cb @(posedge clk);
    output data, valid;
  endclocking
  modport tb (clocking cb, input clk);
endinterface
class iv_driver #(int W = 8);
  virtual iv_bus #(W) vif;
  virtual iv_bus #(W).tb vtb;
  function new(virtual iv_bus #(W) v);
    vif = v;
    vtb = v;
  endfunction
  task drive(logic [W-1:0] d);
    vif.cb.data <= d;
    vif.cb.valid <= 1'b1;
    @(vif.cb);
    vtb.cb.valid <= 1'b0;
  endtask
endclass
module iv_top;
  logic clk = 0;
  iv_bus #(16) bus (clk);
  iv_driver #(16) drv;
  virtual iv_bus #(16) handles [2];
  initial begin
    drv = new(bus);
    handles[0] = bus;
    handles[1] = handles[0];
    drv.drive(16'hbeef);
  end
endmodule
