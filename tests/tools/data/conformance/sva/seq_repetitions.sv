// Consecutive, goto and nonconsecutive repetition with ranges and $, and cycle delay ranges.
module sv_seq_reps (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  assert property (a [*3] ##1 b);
  assert property (a [*1:$] ##1 b);
  assert property (a [+] ##1 b [*]);
  assert property (a ##[1:3] b [->2] ##1 c);
  assert property (a ##[*] b [=1:2] ##1 c);
  assert property (a ##[+] b ##[0:$] c);
  cover property (a [*0:2] ##1 b);
endmodule
