module ut_lane (input logic clk, input ut_mode_e mode, input ut_byte_t d, output ut_byte_t q);
  always_ff @(posedge clk)
    case (mode)
      UT_MODE_OFF:  q <= '0;
      UT_MODE_SLOW: q <= d;
      default:      q <= ut_rotl(d, 1);
    endcase
endmodule
