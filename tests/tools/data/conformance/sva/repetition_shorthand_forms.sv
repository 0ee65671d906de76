// Repetition shorthands [*], [+], ##[*] and ##[+], consecutive repetition of a sequence in
// parentheses, zero repetition, and goto and non-consecutive repetition with $ bounds.
module sa_rep_shorthand (input logic clk, a, b, c);
  default clocking dc @(posedge clk); endclocking
  assert property (a ##1 b [*] ##1 c);
  assert property (a ##1 b [+] ##1 c);
  assert property (a ##[*] c);
  assert property (a ##[+] c);
  assert property (a |-> (b ##1 c) [*2:3]);
  assert property (a ##1 b [*0] ##1 c);
  assert property (a |-> b [->1:$] ##1 c);
  assert property (a |-> b [=2:$] ##1 c);
  cover property (a [*1:$] ##1 b [*0:1] ##1 c);
endmodule
