// Relational and equality operators over mixes of signed, unsigned, integer, real and
// constant operands, where one unsigned operand turns the whole comparison unsigned and a
// real operand turns it real.
module zy_expr_mixed_compares;
  reg signed [7:0] s;
  reg [7:0] u;
  integer i;
  real r;
  initial begin
    s = -1; u = 8'd255; i = -1; r = -1.0;
    if (s != u) $display("FAILED 1");        // one unsigned operand: both read as 255
    if (!(s == 8'hff)) $display("FAILED 2");  // unsigned compare of the same bits
    if (s < 0 == 1'b0) $display("FAILED 3");
    if (s < 8'd0) $display("FAILED 4");       // unsigned: 255 < 0 is false
    if (!(s < 8'sd0)) $display("FAILED 5");
    if (i < u) $display("FAILED 5b");         // unsigned 32 bits: ffffffff < 255 is false
    if (i == s) ; else $display("FAILED 6");
    if (!(r == i)) $display("FAILED 7");
    if (!(r < u)) $display("FAILED 8");        // real comparison
    if ((s != u) !== 1'b1) $display("FAILED 9");
    if ((-8'sd1 > 8'sd0) || !(-8'sd1 > 8'd0)) $display("FAILED 10");
    if ((3'b111 == -1) !== 1'b0) $display("FAILED 11");
    if ((3'sb111 == -1) !== 1'b1) $display("FAILED 12");
    if ((0.5 > 0) !== 1'b1 || (1.0 == 1) !== 1'b1) $display("FAILED 13");
    $display("PASSED");
  end
endmodule
