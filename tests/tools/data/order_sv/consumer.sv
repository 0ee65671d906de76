module consumer (input logic clk, bus_if.slave bus, irq_if.dst irq, output logic [7:0] seen);
  always_ff @(posedge clk) if (bus.valid) seen <= bus.addr;
  assign irq.ack = irq.req;
endmodule
