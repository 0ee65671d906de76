module as_multiclock (input logic clk1, clk2, a, b);
  sequence s1; @(posedge clk1) a ##1 b; endsequence
  property p_mc;
    @(posedge clk1) a |=> @(posedge clk2) b;
  endproperty
  a1: assert property (p_mc);
  a2: assert property (@(posedge clk1) s1 ##1 @(posedge clk2) b);
  a3: assert property (@(posedge clk1 or posedge clk2) a);
  a4: assert property (@(edge clk1) a |-> b);
endmodule
