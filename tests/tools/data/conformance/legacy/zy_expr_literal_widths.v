// Widths and signs that unsized, sized, signed and based literals give each operator.
module zy_expr_literal_widths;
  reg [7:0] u8;
  reg signed [7:0] s8;
  reg [15:0] r16;
  reg signed [15:0] rs16;
  integer i;
  initial begin
    u8 = 8'hf0; s8 = -8'sd16;
    r16 = u8 + s8;                 // one operand unsigned: both extended with zeros
    if (r16 !== 16'h01e0) $display("FAILED 1 %h", r16);
    rs16 = s8 + 8'sd1;             // both signed: sign extended
    if (rs16 !== -16'sd15) $display("FAILED 2 %0d", rs16);
    i = 'sd3 - 4;                  // signed unsized based
    if (i !== -1) $display("FAILED 3 %0d", i);
    r16 = -4'd1;                   // negation in a 16-bit context
    if (r16 !== 16'hffff) $display("FAILED 4 %h", r16);
    r16 = 4'hf + 4'h1;             // carry kept by the 16-bit context
    if (r16 !== 16'h0010) $display("FAILED 5 %h", r16);
    u8 = (4'hf + 4'h1) >> 1;       // the shift does not widen its left operand beyond the context
    if (u8 !== 8'h08) $display("FAILED 6 %h", u8);
    r16 = {4'hf + 4'h1};           // a concatenation is self-determined: the carry is lost
    if (r16 !== 16'h0000) $display("FAILED 7 %h", r16);
    i = 32'hffff_ffff;             // the bits of -1
    if (i !== -1) $display("FAILED 8");
    if (-1 < 0 && !(-1 < 1'b0 + 0) !== 1'b1) $display("FAILED 9");
    if ((8'sd1 < -8'sd1) || !(8'd1 < -8'sd1)) $display("FAILED 10");
    if ('h1_0 !== 16 || 'o17 !== 15 || 'b1_0_1 !== 5) $display("FAILED 11");
    i = 3'sb111;                   // sign extended into the integer
    if (i !== -1) $display("FAILED 12 %0d", i);
    i = 3'b111;                    // unsigned: zero extended
    if (i !== 7) $display("FAILED 13 %0d", i);
    $display("PASSED");
  end
endmodule
