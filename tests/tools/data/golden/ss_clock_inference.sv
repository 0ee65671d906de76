// Clock inference from the event control of a procedure for the concurrent assertions in
// its body, and the reasons reported when none can be inferred.
module ss_clock_inference(input clk, rst, c1, c2, a, b, d, output logic q);
  always @(posedge clk) assert property (a |-> b);
  always @(posedge c1 or posedge c2) assert property (a |-> b);
  always @(posedge clk or posedge rst) if (rst) q <= 0; else assert property (a |-> b);
  always @(posedge clk) begin @(negedge clk); assert property (b); end
  always @(posedge clk) begin #1; assert property (b); end
  always @(posedge clk) begin if (clk) q <= 1; assert property (b); end
  assert property (a |-> b);
  assert property (@(posedge clk) a |-> b);
  sequence s1; @(posedge clk) a ##1 b; endsequence
  property p1; s1; endproperty
  property p2; a |-> b; endproperty
  assert property (s1);
  assert property (p1);
  assert property (p2);
  cover property (a);
  always @(posedge clk) ##2 q <= d;
  initial assert (a == b);
endmodule
