interface interface_items_ifc #(int W = 4) (input clk);
  logic [W-1:0] data; logic ready;
  modport ms(output data, input ready, input clk, import get);
  modport sl(input data, output ready);
  function logic [W-1:0] get(); return data; endfunction
  task automatic wait_ready(); @(posedge clk iff ready); endtask
  generate if (W > 2) begin : g logic extra; end endgenerate
  always @(posedge clk) ready <= !ready;
  property p; @(posedge clk) ready |-> ##1 !ready; endproperty
  assert property (p);
endinterface
module interface_items_drv(interface_items_ifc.ms port); initial port.data = port.get(); endmodule
module interface_items_rcv(interface_items_ifc port); assign port.ready = 1'b0; endmodule
module interface_items_top; logic clk; interface_items_ifc #(8) i(clk); interface_items_ifc a[2](clk); interface_items_drv d(i); interface_items_rcv r(i.sl); interface_items_drv d2(a[0].ms); endmodule
