// A checker instantiated among statements connects its formals as a task call binds its
// arguments: each named formal is a port of the checker, positional actuals stop at the last
// formal, and no formal is connected twice. Defaults, '.name' and '.*' complete the rest.
checker c37_ck(logic a, logic b = 1'b0);
  logic inner;
  assert property (@(posedge a) b);
endchecker
module c37_procedural_checkers_clean(input clk, input a, input b);
  always @(posedge clk) begin
    c37_ck u1(a, b);
    c37_ck u2(a);
    c37_ck u3(.a(a), .b(b));
    c37_ck u4(.b(b), .a(a));
    c37_ck u5(.a, .b);
    c37_ck u6(.*);
    c37_ck u7(.a(b), .*);
    c37_ck u8(, b);
  end
endmodule
module neg_c37_procedural_checkers(input clk, input x, input y);
  always @(posedge clk) begin
    c37_ck n1(.nosuch(x));
    c37_ck n2(x, y, x);
    c37_ck n3(.a(x), .a(y));
    c37_ck n4(.inner(x));
  end
endmodule
