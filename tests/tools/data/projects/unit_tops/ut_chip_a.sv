// First product: a bank of lanes.
module ut_chip_a (input logic clk, input ut_mode_e mode, input ut_byte_t d [UT_LANES], output ut_byte_t q [UT_LANES]);
  ut_bank u_bank (.*);
endmodule
