// mode: v95
module ol_lex_numbers;
  reg [7:0] a;
  reg [15:0] w;
  reg [3:0] n;
  integer i;
  initial begin
    a = 8'b1010_0101;
    if (a !== 8'hA5) $display("FAILED binary %b", a);
    a = 8'o245;
    if (a !== 8'd165) $display("FAILED octal");
    a = 8'HA5;
    if (a !== 8'B10100101) $display("FAILED upper-case base");
    w = 'hx;
    if (w !== 16'bx) $display("FAILED unsized x fills %b", w);
    w = 16'bz_1;
    if (w !== {15'bz, 1'b1}) $display("FAILED z fill with underscore");
    n = 4'b1?0?;
    if (n !== 4'b1z0z) $display("FAILED question mark is z");
    w = 'o17;
    if (w !== 16'd15) $display("FAILED unsized octal");
    i = 'd4294967295;
    if (i !== -1) $display("FAILED unsized decimal wraps to 32 bits");
    a = 4'hF + 4'h1;
    if (a !== 8'h10) $display("FAILED sized operands widen in context");
    a = 8 'h 3c;
    if (a !== 60) $display("FAILED spaces inside a based literal");
    $display("PASSED");
  end
endmodule
