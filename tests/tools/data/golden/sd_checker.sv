// A checker that instantiates itself, directly or through another checker.
checker c(logic a);
  c inner(a);
endchecker
checker c1(logic a);
  c2 u(a);
endchecker
checker c2(logic a);
  c1 u(a);
endchecker
module m(input x);
  c top(x);
  c1 other(x);
endmodule
