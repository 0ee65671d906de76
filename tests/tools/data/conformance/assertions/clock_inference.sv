module as_clk_infer (input logic clk, clk2, a, b, c);
  property p_inferred; a |=> b; endproperty
  always @(posedge clk) begin
    ai: assert property (p_inferred);
    if (c) ac: cover property (a ##1 b);
  end
  sequence s_mc; @(posedge clk) a ##1 @(posedge clk2) b; endsequence
  a_mc: cover property (s_mc);
  a_mc2: assert property (@(posedge clk) a |=> @(posedge clk2) b);
  a_edge: assert property (@(edge clk) c |-> a || b || !a);
endmodule
