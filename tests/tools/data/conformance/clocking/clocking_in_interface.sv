interface ck_bus_if (input logic clk);
  logic req, gnt;
  clocking mst @(posedge clk);
    output req;
    input gnt;
  endclocking
  clocking slv @(posedge clk);
    input req;
    output gnt;
  endclocking
  modport master (clocking mst, input clk);
  modport slave (clocking slv);
endinterface
module ck_bus_master (ck_bus_if.master bus);
  initial begin
    bus.mst.req <= 1'b1;
    @(bus.mst);
    wait (bus.mst.gnt == 1'b1);
  end
endmodule
module ck_bus_top;
  logic clk = 0;
  always #5 clk = ~clk;
  ck_bus_if bus (clk);
  ck_bus_master m (.bus(bus.master));
endmodule
