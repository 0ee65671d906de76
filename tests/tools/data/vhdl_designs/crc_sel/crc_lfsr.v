// A serial CRC register: one data bit per clock, taps from the polynomial.
module crc_lfsr #(parameter W = 8, parameter [W-1:0] POLY = 8'h07) (
  input clk, input rst, input en, input d, output reg [W-1:0] crc
);
  wire fb = crc[W-1] ^ d;
  always @(posedge clk)
    if (rst) crc <= {W{1'b1}};
    else if (en) crc <= {crc[W-2:0], 1'b0} ^ (fb ? POLY : {W{1'b0}});
endmodule
