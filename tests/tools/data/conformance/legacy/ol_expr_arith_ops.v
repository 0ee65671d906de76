// mode: v95
module ol_expr_arith;
  reg [7:0] a, b, r;
  reg [15:0] p;
  integer i;
  initial begin
    a = 200; b = 100;
    r = a + b;
    if (r !== 8'd44) $display("FAILED add truncates");
    p = a + b;
    if (p !== 16'd300) $display("FAILED add widens in a wide context");
    r = a - b;
    if (r !== 100) $display("FAILED subtract");
    p = a * b;
    if (p !== 20000) $display("FAILED multiply");
    r = a / 7;
    if (r !== 28) $display("FAILED divide");
    r = a % 7;
    if (r !== 4) $display("FAILED modulo");
    r = a / 0;
    if (r !== 8'bx) $display("FAILED divide by zero gives x");
    i = -7 / 2;
    if (i !== -3) $display("FAILED integer divide");
    r = -a;
    if (r !== 56) $display("FAILED unary minus");
    r = +b;
    if (r !== 100) $display("FAILED unary plus");
    $display("PASSED");
  end
endmodule
