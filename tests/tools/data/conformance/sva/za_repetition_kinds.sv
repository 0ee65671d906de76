// Goto, non-consecutive and consecutive repetitions with ranges, the [*] and [+] shorthands and
// unbounded cycle delays.
module za_repetition_kinds (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  localparam int LO = 1, HI = 3;
  assert property (a |-> b [->2] ##1 c);
  assert property (a |-> b [->1:3] ##1 c);
  assert property (a |-> b [->LO:HI] ##1 c);
  assert property (a |-> b [=2] ##1 c);
  assert property (a |-> b [=0:$] ##1 c);
  assert property (a |-> b [=LO:HI] ##1 c);
  assert property (a [*] ##1 b |-> c);
  assert property (a [+] ##1 b |-> c);
  assert property (a [*0:$] ##1 b |-> c);
  assert property (a [*2:HI] ##1 b |-> c);
  assert property (a ##[0:$] b |-> c);
  assert property (a ##[+] b |-> c);
  assert property (a ##[*] b |-> c);
  assert property (a ##[LO:$] b ##[*] c |-> ##[+] a);
  cover property ((a ##1 b) [*2] ##0 c [->1]);
endmodule
