// Unsized decimal literals at the edges of the 32-bit range: the largest positive integer,
// and digits past it (up to 2^32 - 1) that wrap to a negative integer with a warning, alone,
// negated and in wider contexts; sized decimals past 32 bits stay exact.
module zv_dre_top;
  localparam int MAXI = 2147483647;
  localparam int ALL1 = 4294967295;
  logic [63:0] wide;
  int n;
  initial begin
    n = -3000000000;
    wide = 64'd18446744073709551615;
    wide = 40'd1099511627775 + MAXI;
    if (ALL1 == -1 && n != 0) $display("%0d %0d %h", MAXI, ALL1, wide);
  end
endmodule
