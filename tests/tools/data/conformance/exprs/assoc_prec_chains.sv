// Precedence and associativity across operator groups: unary binds tighter than **, ** is
// right-associative in practice checks, shifts below additive, relational below shift, and
// the conditional lowest.
module ex_prec_chains;
  int a = 2, b = 3, c = 4, r;
  bit t;
  initial begin
    r = a + b * c;
    r = a ** b ** 2;
    r = -a ** 2;
    r = a << 1 + b;
    t = a < b == b < c;
    t = a & b | c ^ a;
    t = a && b || c && !a;
    r = a ? b : c ? a : b;
    t = a -> b -> c;
    t = a <-> b <-> c;
    r = a - b - c;
    r = a / b * c;
    r = ~a & b;
    t = a inside {1, 2} && b inside {[0:5]};
  end
endmodule
