// The power operator with negative, zero, x and real operands, and integer division and modulo
// of negative values.
module zy_expr_power_negatives;
  integer i;
  real r;
  reg [3:0] n;
  initial begin
    if (2 ** 10 !== 1024) $display("FAILED 1");
    if (2 ** -1 !== 0) $display("FAILED 2");
    if ((-1) ** -3 !== -1) $display("FAILED 3");
    if ((-1) ** -4 !== 1) $display("FAILED 4");
    if (1 ** -7 !== 1) $display("FAILED 5");
    if ((0 ** -1) !== 32'bx) $display("FAILED 6");
    if (0 ** 0 !== 1) $display("FAILED 7");
    if ((-2) ** 3 !== -8) $display("FAILED 8");
    n = 4'd3;
    if (n ** 2 !== 4'd9) $display("FAILED 9");
    if ((4'd4 ** 2) !== 4'd0) $display("FAILED 10");      // wraps in four bits
    r = 2.0 ** -1;
    if (r != 0.5) $display("FAILED 11 %f", r);
    r = 4 ** 0.5;
    if (r != 2.0) $display("FAILED 12 %f", r);
    r = (-8.0) ** (1.0 / 3.0);                           // not a real result
    i = -7 / 2;
    if (i !== -3) $display("FAILED 13 %0d", i);
    i = -7 % 2;
    if (i !== -1) $display("FAILED 14 %0d", i);
    i = 7 % -2;
    if (i !== 1) $display("FAILED 15 %0d", i);
    i = -7 % -2;
    if (i !== -1) $display("FAILED 16 %0d", i);
    i = -8'sd7 / 8'sd2;
    if (i !== -3) $display("FAILED 17 %0d", i);
    i = -8'd7 / 8'd2;                                    // 249 / 2 in eight bits
    if (i !== 124) $display("FAILED 18 %0d", i);
    i = (2 ** 31) / -1;
    $display("PASSED");
  end
endmodule
