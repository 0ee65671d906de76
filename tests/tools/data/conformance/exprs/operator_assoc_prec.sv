// Operator precedence and associativity: power, shifts, relational chains, implication chains and conditional nesting without parentheses.
module ex_assoc_prec;
  int a, b, c, d, e;
  logic [7:0] v;
  bit t;
  initial begin
    a = a ** b ** c;
    a = -a ** b;
    a = !a == b;
    a = ~a & b | c ^ d;
    a = a << b << c;
    a = a / b * c % d;
    a = a == b == c;
    a = a < b < c;
    a = a ? b : c ? d : e;
    a = (a ? b : c) ? d : e;
    t = a -> b -> c;
    t = a <-> b <-> c;
    a = &v ^ |v;
    a = a - -1;
    a = 5 - (-2147483647 - 1);
    a = (a = b + 1);
    a = a && b || c && d;
  end
endmodule
