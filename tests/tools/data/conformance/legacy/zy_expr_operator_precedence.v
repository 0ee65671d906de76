// Precedence and associativity of every binary operator without parentheses, unary operators
// applied twice (a unary operator's operand is a primary: the inner one is parenthesised),
// and reduction operators next to their binary forms.
module zy_expr_operator_precedence;
  reg [7:0] a, b, c;
  integer r;
  initial begin
    a = 8'd6; b = 8'd3; c = 8'd2;
    r = a + b * c;                if (r !== 12) $display("FAILED 1");
    r = a - b - c;                if (r !== 1) $display("FAILED 2");
    r = a / b / c;                if (r !== 1) $display("FAILED 3");
    r = 2 ** 3 ** 2;              if (r !== 512) $display("FAILED 4");   // right associative
    r = -2 ** 2;                  if (r !== 4) $display("FAILED 5");     // unary binds tighter
    r = a << 1 + 1;               if (r !== 24) $display("FAILED 6");
    r = a < b == c > b;           if (r !== 1) $display("FAILED 7");
    r = a & b | c ^ a;            if (r !== 6) $display("FAILED 8");
    r = a & b ^ c;                if (r !== 0) $display("FAILED 9");
    r = a && b || 0 && c;         if (r !== 1) $display("FAILED 10");
    r = a ? b : c ? a : b;        if (r !== 3) $display("FAILED 11");
    r = ~(~a);                    if (r !== 6) $display("FAILED 12");
    r = !(!a);                    if (r !== 1) $display("FAILED 13");
    r = -(-a);                    if (r !== 6) $display("FAILED 14");
    r = ~&a & ~|b;                if (r !== 0) $display("FAILED 15");
    r = a & &b;                   if (r !== 0) $display("FAILED 16");
    r = a ^ ^b;                   if (r !== 6) $display("FAILED 17");
    r = a | |c;                   if (r !== 7) $display("FAILED 18");
    r = a % b * c;                if (r !== 0) $display("FAILED 19");
    r = a >= b != b <= c;         if (r !== 1) $display("FAILED 20");
    r = a === b !== 0;            if (r !== 1) $display("FAILED 21");
    r = +(-a) + ~(-b);            if (r !== 8'd248) $display("FAILED 22 %0d", r);
    $display("PASSED");
  end
endmodule
