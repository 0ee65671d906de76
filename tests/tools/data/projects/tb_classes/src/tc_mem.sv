// Any bus that has the dut modport's signals will do: the port is generic.
module tc_mem #(parameter int WORDS = 16) (interface.dut bus);
  logic [15:0] store [WORDS];
  assign bus.ready = 1'b1;
  always_ff @(posedge bus.clk)
    if (bus.valid && bus.write) store[bus.addr % WORDS] <= bus.wdata;
  assign bus.rdata = store[bus.addr % WORDS];
endmodule
