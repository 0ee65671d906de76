// Clocking drives and events through elements of an interface array: modport elements as
// port actuals, cycle-delayed drives by constant and generate index.
interface k45q1_if (input logic clk);
  logic [7:0] d;
  logic v;
  clocking cb @(posedge clk);
    output d, v;
  endclocking
  modport tb (clocking cb, output v);
endinterface
module k45q1_drv (k45q1_if.tb p);
  task automatic send(logic [7:0] x);
    p.cb.d <= x;
    p.cb.v <= 1'b1;
    @(p.cb);
    p.cb.v <= 1'b0;
  endtask
  initial send(8'h1);
endmodule
module k45q1_top;
  logic clk;
  k45q1_if bus [2] (clk);
  k45q1_drv d0 (bus[0].tb);
  k45q1_drv d1 (.p(bus[1].tb));
  initial begin
    bus[0].cb.d <= ##1 8'h2;
    @(bus[1].cb);
  end
  for (genvar i = 0; i < 2; i++) begin : g
    initial bus[i].cb.v <= ##2 1'b0;
  end
endmodule
