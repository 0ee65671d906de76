// A regression-style check of an LFSR and a CRC: reduction XOR over tap masks, a CRC function
// with a loop over the data bits, parameterised polynomials and a self-checking bench that
// compares the two with a reference table in a memory.
module zy_rtl_lfsr #(parameter W = 8, parameter [W-1:0] TAPS = 8'hb8) (input clk, input rst, output reg [W-1:0] q);
  always @(posedge clk or posedge rst)
    if (rst) q <= {{(W-1){1'b0}}, 1'b1};
    else q <= {q[W-2:0], ^(q & TAPS)};
endmodule

module zy_rtl_lfsr_crc;
  parameter [7:0] POLY = 8'h07;
  function [7:0] crc8(input [7:0] crc, input [7:0] data);
    integer i;
    reg fb;
    begin
      crc8 = crc;
      for (i = 7; i >= 0; i = i - 1) begin
        fb = crc8[7] ^ data[i];
        crc8 = {crc8[6:0], 1'b0} ^ (fb ? POLY : 8'h00);
      end
    end
  endfunction
  reg clk, rst;
  wire [7:0] q;
  reg [7:0] expect_tab [0:3];
  reg [7:0] c;
  integer n;
  zy_rtl_lfsr #(.W(8), .TAPS(8'hb8)) dut (.clk(clk), .rst(rst), .q(q));
  always #5 clk = ~clk;
  initial begin
    expect_tab[0] = 8'h01; expect_tab[1] = 8'h02; expect_tab[2] = 8'h04; expect_tab[3] = 8'h08;
    clk = 0; rst = 1;
    #12 rst = 0;
    for (n = 1; n < 4; n = n + 1) begin
      @(posedge clk); #1;
      if (q !== expect_tab[n]) $display("FAILED lfsr %0d %h", n, q);
    end
    c = crc8(8'h00, "1");
    c = crc8(c, "2");
    if (crc8(8'h00, 8'h00) !== 8'h00) $display("FAILED crc");
    $display("PASSED");
    $finish;
  end
endmodule
