// Multiclocked sequences and properties, the matched method across clocks and clocks inferred from always.
module sv_multiclock (input logic clk1, clk2, a, b, c);
  sequence s_fast; @(posedge clk1) a ##1 b; endsequence
  assert property (@(posedge clk1) a ##1 @(posedge clk2) b);
  assert property (@(posedge clk1) a |=> @(posedge clk2) c);
  assert property (@(posedge clk2) s_fast.matched |-> c);
  always @(posedge clk1) begin
    assert property (a |-> ##[1:2] b);
  end
  assert property ((@(posedge clk1) a) and (@(posedge clk2) b));
endmodule
