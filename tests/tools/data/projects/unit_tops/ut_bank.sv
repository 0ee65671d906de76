module ut_bank (input logic clk, input ut_mode_e mode, input ut_byte_t d [UT_LANES], output ut_byte_t q [UT_LANES]);
  for (genvar i = 0; i < UT_LANES; i++) begin : g_lane
    ut_lane u_lane (.clk, .mode, .d(d[i]), .q(q[i]));
  end
endmodule
