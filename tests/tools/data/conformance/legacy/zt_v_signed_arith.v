// Verilog-2001 signed arithmetic: signed declarations and literals, mixing with unsigned
// operands, arithmetic shifts, powers and $signed/$unsigned in context.
module zt_v_signed_arith(a, b, c, y0, y1, y2, y3);
  input signed [7:0] a;
  input [7:0] b;
  input signed [3:0] c;
  output signed [15:0] y0;
  output [15:0] y1;
  output signed [7:0] y2;
  output y3;
  wire signed [15:0] prod = a * c;
  assign y0 = prod + (a >>> 2);
  assign y1 = a + b;                  // unsigned: b is unsigned
  assign y2 = $signed(b) - 8'sd1;
  assign y3 = $signed({1'b0, b}) > a;
  reg signed [15:0] acc;
  integer i;
  always @(a or b or c) begin
    acc = 0;
    for (i = 0; i < 4; i = i + 1)
      acc = acc + (c <<< i);
    acc = acc ** 2 + 2 ** c;
    acc = -a / 3 + -8'sd7 % 3;
  end
endmodule
