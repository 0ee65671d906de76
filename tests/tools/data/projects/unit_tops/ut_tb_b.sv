// Bench of the second product: its only top then is the bench.
`ifdef UT_WITH_BENCH
module ut_tb_b;
  logic clk = 0;
  ut_byte_t q;
  ut_chip_b dut (.clk, .mode_in(2'd2), .d(8'h81), .q);
  always #1 clk = ~clk;
  initial #10 $display("%h", q);
endmodule
`endif
