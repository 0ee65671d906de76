module ol_expr_pow_shift;
  reg [7:0] u;
  reg signed [7:0] s;
  integer i;
  real r;
  initial begin
    i = 2 ** 10;
    if (i !== 1024) $display("FAILED power");
    i = (-2) ** 3;
    if (i !== -8) $display("FAILED negative base");
    i = 2 ** -1;
    if (i !== 0) $display("FAILED negative exponent gives 0");
    i = 0 ** -1;
    if (i !== 32'bx) $display("FAILED zero to a negative power is x");
    r = 2.0 ** 0.5;
    if (r < 1.41 || r > 1.42) $display("FAILED real power");
    u = 8'b1000_0001;
    if ((u << 1) !== 8'b0000_0010) $display("FAILED logical left");
    if ((u >> 1) !== 8'b0100_0000) $display("FAILED logical right");
    if ((u >>> 1) !== 8'b0100_0000) $display("FAILED arithmetic right of unsigned");
    if ((u <<< 2) !== 8'b0000_0100) $display("FAILED arithmetic left");
    s = -8'sd64;
    s = s >>> 2;
    if (s !== -8'sd16) $display("FAILED arithmetic right keeps the sign %d", s);
    s = -8'sd64;
    if ((s >> 2) !== 8'sb0011_0000) $display("FAILED logical right of signed");
    if ((u << 4'bx01) !== 8'bx) $display("FAILED shift by x");
    $display("PASSED");
  end
endmodule
