// The triggered and matched methods of sequences in procedural code, in waits, in events and across clocks.
module ze_seq_methods (input logic clk, clk_b, a, b);
  sequence s_ab; @(posedge clk) a ##1 b; endsequence
  sequence s_b_slow; @(posedge clk_b) b; endsequence
  sequence s_after; @(posedge clk_b) s_ab.matched ##1 a; endsequence
  int hits;
  initial begin
    wait (s_ab.triggered);
    hits++;
    @(s_ab) hits++;
    @(s_ab or posedge clk_b) hits++;
  end
  always @(posedge clk) if (s_ab.triggered && !s_b_slow.triggered) hits++;
  always @(s_after) hits--;
  assert property (@(posedge clk_b) s_ab.matched |-> b);
endmodule
