// Clocking-block drives through virtual interfaces and modports: whole signals, bit and
// part selects, a clockvar named apart from its signal, and the block's event waited on.
interface k45_bus_if (input logic clk);
  logic [15:0] data;
  logic [3:0] strb;
  logic go;
  clocking mcb @(posedge clk);
    default output #1;
    output data, strb;
    output start = go;
    input #1step rdata = data;
  endclocking
  modport master (clocking mcb);
endinterface

class k45_bus_driver;
  virtual k45_bus_if.master vif;
  function new(virtual k45_bus_if.master vif);
    this.vif = vif;
  endfunction
  task drive(logic [15:0] w);
    @(vif.mcb);
    vif.mcb.data <= w;
    vif.mcb.strb[1:0] <= 2'b11;
    vif.mcb.strb[3] <= w[15];
    vif.mcb.data[7 -: 4] <= 4'ha;
    vif.mcb.start <= 1'b1;
    @(vif.mcb) vif.mcb.start <= 1'b0;
    wait (vif.mcb.rdata == w);
  endtask
endclass

module k45_bus_tb;
  logic clk = 0;
  k45_bus_if bus (clk);
  k45_bus_driver drv;
  always #5 clk = ~clk;
  initial begin
    drv = new(bus);
    drv.drive(16'hbeef);
  end
endmodule
