// The conditional operator with an x or z condition: bitwise merging of the two operands,
// operands of unequal widths merged after extension, reals and strings as operands, nested
// conditions, and a condition that is a vector tested for nonzero.
module zy_expr_conditional_merge;
  reg c;
  reg [3:0] sel;
  reg [7:0] r;
  reg [15:0] s;
  real x;
  initial begin
    c = 1'bx;
    r = c ? 8'b1111_0000 : 8'b1010_0000;
    if (r !== 8'b1x1x_0000) $display("FAILED 1 %b", r);
    r = c ? 4'hf : 8'hff;                   // the narrower operand is extended first
    if (r !== 8'bxxxx_1111) $display("FAILED 2 %b", r);
    c = 1'bz;
    r = c ? 8'hx0 : 8'hz0;
    if (r !== 8'bxxxx_0000) $display("FAILED 3 %b", r);
    sel = 4'b0100;
    r = sel ? 8'd1 : 8'd2;
    if (r !== 8'd1) $display("FAILED 4");
    sel = 4'b0x00;
    r = sel ? 8'd1 : 8'd1;
    if (r !== 8'd1) $display("FAILED 5");
    x = 1 ? 2.5 : 1;
    if (x != 2.5) $display("FAILED 6");
    s = 0 ? "ab" : "cd";
    if (s !== "cd") $display("FAILED 7");
    r = sel[3] ? 8'd9 : sel[2] ? 8'd8 : sel[1] ? 8'd7 : 8'd6;
    if (r !== 8'd6) $display("FAILED 8");
    $display("PASSED");
  end
endmodule
