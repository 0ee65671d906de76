// mode: v95
module ol_expr_rel;
  reg [3:0] a, b;
  initial begin
    a = 5; b = 9;
    if (!(a < b) || !(a <= b) || (a > b) || (a >= b)) $display("FAILED relational");
    if ((a == b) || !(a != b)) $display("FAILED equality");
    a = 4'b1x01;
    if ((a == 4'b1x01) !== 1'bx) $display("FAILED equality with x is x");
    if ((a === 4'b1x01) !== 1'b1) $display("FAILED case equality");
    if ((a !== 4'b1x01) !== 1'b0) $display("FAILED case inequality");
    if ((a < 4'b1111) !== 1'bx) $display("FAILED compare with x");
    if ((4'd3 == 8'd3) !== 1'b1) $display("FAILED unequal widths compare extended");
    $display("PASSED");
  end
endmodule
