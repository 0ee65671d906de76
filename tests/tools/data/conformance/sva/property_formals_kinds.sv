// Properties and sequences with default formals, sequence and property typed formals, and properties built from properties.
module sv_formal_kinds (input logic clk, a, b);
  property follows (x, y = b);
    @(posedge clk) x |-> y;
  endproperty
  sequence twice (sequence s);
    s ##1 s;
  endsequence
  property with_b (property p);
    p and b;
  endproperty
  property p1; @(posedge clk) a; endproperty
  property both; p1 and p1; endproperty
  assert property (follows(a));
  assert property (@(posedge clk) twice(a ##1 a));
  assert property (@(posedge clk) with_b(a |-> b));
  assert property (both);
endmodule
