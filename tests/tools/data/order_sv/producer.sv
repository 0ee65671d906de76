module producer (input logic clk, bus_if.master bus, irq_if.src irq);
  import bus_pkg::*;
  addr_t next;
  always_ff @(posedge clk) next <= next + 1'b1;
  assign bus.addr = next;
  assign bus.valid = 1'b1;
  assign irq.req = irq.ack;
endmodule
