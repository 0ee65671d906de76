// Arithmetic and logical shifts of signed and unsigned values, by x, by a signed amount and
// inside wider contexts.
module zy_expr_signed_shifts;
  reg signed [7:0] s;
  reg [7:0] u;
  reg signed [15:0] w;
  reg signed [3:0] amt;
  initial begin
    s = -8'sd64;
    if ((s >>> 2) !== -8'sd16) $display("FAILED 1");
    if ((s >> 2) !== 8'sb0011_0000) $display("FAILED 2");
    u = 8'h80;
    if ((u >>> 3) !== 8'h10) $display("FAILED 3");       // unsigned operand: zeros shift in
    if ((s <<< 1) !== (s << 1)) $display("FAILED 4");
    w = s >>> 1;                                          // extended to 16 bits before the shift
    if (w !== -16'sd32) $display("FAILED 5 %0d", w);
    w = $unsigned(s) >>> 1;
    if (w !== 16'sh0060) $display("FAILED 6 %h", w);
    amt = -4'sd1;                                         // the amount is always unsigned: 15
    if ((8'h01 << amt) !== 8'h00) $display("FAILED 7");
    if ((8'h81 >> 4'bx01) !== 8'hxx) $display("FAILED 8");
    if ((-1 >>> 31) !== -1) $display("FAILED 9");
    if ((-1 >> 31) !== 1) $display("FAILED 10");
    if ((1 << 32) !== 0) $display("FAILED 11");
    s = 8'sh7f;
    if ((s <<< 1) !== -8'sd2) $display("FAILED 12");
    if (((4'sb1000 >>> 1) + 8'd0) !== 8'b0000_0100) $display("FAILED 13"); // unsigned context
    $display("PASSED");
  end
endmodule
