// Virtual interfaces of an interface and of a modport, assigned from instances and used from a class.
interface if_vi_bus (input logic clk);
  logic [3:0] data;
  modport tb (output data);
endinterface
module if_vi_top;
  logic clk;
  if_vi_bus b (clk);
  class drv_c;
    virtual if_vi_bus.tb port;
    function new(virtual if_vi_bus.tb p); port = p; endfunction
    task run(); port.data = 4'h3; endtask
  endclass
  virtual if_vi_bus whole;
  drv_c d;
  initial begin
    whole = b;
    d = new(b.tb);
    d.run();
    if (whole != null) whole.data = 0;
  end
endmodule
