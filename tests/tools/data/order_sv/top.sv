`include "defs.svh"
module top (input logic clk, input logic s, output logic [7:0] y, output logic [7:0] seen);
  import `CFG_PKG::*;
  bus_if bus ();
  irq_if irq ();
  producer u_producer (.clk(clk), .bus(bus.master), .irq(irq.src));
  consumer u_consumer (.clk(clk), .bus(bus.slave), .irq(irq.dst), .seen(seen));
  logic [WIDTH-1:0] sum, held, fifo_q;
  types_pkg::byte_t count;
  status_pkg::state_t state;
  adder u_adder (.a(count), .b(held), .y(sum));
  reg_stage u_reg (.clk(clk), .d(sum), .q(held));
  fifo #(.DEPTH(8)) u_fifo (.clk(clk), .d(held), .q(fifo_q));
  mux2 u_mux (.s(s), .a(fifo_q), .b(held), .y(y));
  counter u_counter (.clk(clk), .count(count));
  status u_status (.clk(clk), .state(state));
endmodule
