// Among statements only checkers are instantiated, and not inside a fork.
checker neg_procedural_ck(input a, input b = 1);
endchecker
module neg_procedural_plain;
endmodule
module neg_procedural_checkers(input a, c);
  always @(a) begin neg_procedural_ck c1(a); end
  always @(a) neg_procedural_ck c2(.a(c), .b(a));
  initial neg_procedural_ck c3(a);
  always @(a) fork neg_procedural_ck f1(a); join
  always @(a) begin : named fork begin neg_procedural_ck f2(a); end join_none end
  always @(a) neg_procedural_plain p1();
endmodule
