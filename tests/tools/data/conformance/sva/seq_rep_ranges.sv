// Repetitions with ranges to $, goto and nonconsecutive ranges, empty repetitions and repetition of whole sequences.
module ze_seq_rep_ranges (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  assert property (a [->2:$] ##1 b);
  assert property (a [=0:$] ##1 c);
  assert property (a [=3] ##1 b [->1:2]);
  assert property ((a ##1 b) [*2:4] ##1 c);
  assert property (a [*0] ##1 b);
  assert property (a ##1 b [*0:1] ##1 c);
  assert property ((a ##[1:2] b) [+] |-> c);
  assert property ((a or b) [*] ##1 c);
  cover property (##[+] a ##[*] b);
  cover property (a ##0 b ##[0:0] c);
endmodule
