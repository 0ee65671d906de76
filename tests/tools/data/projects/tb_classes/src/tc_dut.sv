module tc_dut (tc_bus_if.dut bus);
  tc_mem #(.WORDS(32)) u_mem (.bus);
endmodule
