// Logical, bitwise and reduction operators on vectors of unequal widths; the conditional
// operator with operands of unequal widths and signs, nested and chained.
module zy_expr_case_equality_ops;
  reg [7:0] a;
  reg [3:0] b;
  reg signed [3:0] sb;
  reg [11:0] r;
  initial begin
    a = 8'h0f; b = 4'hf;
    if ((a & b) !== 8'h0f || (a | {b, 4'h0}) !== 8'hff) $display("FAILED 1");
    if ((a ~^ 8'h0f) !== 8'hff || (a ^~ 8'hf0) !== 8'h00) $display("FAILED 2");
    if ((~&a) !== 1'b1 || (~|a) !== 1'b0 || (~^a) !== 1'b1) $display("FAILED 3");
    if ((a && 0) !== 1'b0 || (4'b0 || 2'b10) !== 1'b1) $display("FAILED 4");
    sb = -4'sd1;
    r = 1 ? sb : 8'd0;               // one unsigned operand: zero extended
    if (r !== 12'h00f) $display("FAILED 5 %h", r);
    r = 1 ? sb : 8'sd0;
    if (r !== 12'hfff) $display("FAILED 6 %h", r);
    r = b == 4'hf ? b > 3 ? 12'd1 : 12'd2 : 12'd3;
    if (r !== 12'd1) $display("FAILED 7");
    r = ~b;                          // widened before the inversion
    if (r !== 12'hff0) $display("FAILED 8 %h", r);
    r = !b;
    if (r !== 12'h000) $display("FAILED 9");
    r = -b;
    if (r !== 12'hff1) $display("FAILED 10 %h", r);
    r = {~b};
    if (r !== 12'h000) $display("FAILED 11");
    if ((a == 8'h0f) + (b == 4'hf) !== 2'd2) $display("FAILED 12");
    $display("PASSED");
  end
endmodule
