// mode: sv2009
// Clocking blocks in an interface used through modports, ports of that modport type, and
// virtual interfaces in a class that drive and sample through the clocking block.
interface za_clk_bus (input logic clk);
  logic req, ack;
  logic [7:0] data;
  clocking za_drv @(posedge clk);
    default input #1step output #1;
    output req, data;
    input ack;
  endclocking
  clocking za_mon @(posedge clk);
    input req, ack, data;
  endclocking
  modport za_master (clocking za_drv, input clk);
  modport za_watch (clocking za_mon);
endinterface
module za_clk_bus_master (za_clk_bus.za_master m);
  initial begin
    m.za_drv.req <= 1'b1;
    m.za_drv.data <= 8'h5a;
    @(m.za_drv);
    wait (m.za_drv.ack);
    m.za_drv.req <= 1'b0;
  end
endmodule
class za_clk_driver;
  virtual za_clk_bus.za_master vif;
  virtual za_clk_bus whole;
  function new(virtual za_clk_bus.za_master v, virtual za_clk_bus w);
    vif = v;
    whole = w;
  endfunction
  task run(logic [7:0] d);
    vif.za_drv.data <= d;
    vif.za_drv.req <= 1'b1;
    @(vif.za_drv iff vif.za_drv.ack);
    @(whole.za_mon);
    if (whole.za_mon.data != d) $error("mismatch");
    repeat (2) @(vif.za_drv);
    vif.za_drv.req <= 1'b0;
  endtask
endclass
module za_clk_iface_modport_vif (input logic clk);
  za_clk_bus u_bus (clk);
  za_clk_bus_master u_m (u_bus.za_master);
  za_clk_driver drv;
  initial begin
    drv = new(u_bus, u_bus);
    drv.run(8'h11);
  end
endmodule
