// Second product: one lane behind a mode register.
module ut_chip_b (input logic clk, input logic [1:0] mode_in, input ut_byte_t d, output ut_byte_t q);
  ut_mode_e mode;
  always_ff @(posedge clk) mode <= ut_mode_e'(mode_in);
  ut_lane u_lane (.clk, .mode, .d, .q);
endmodule
