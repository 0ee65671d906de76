// Sequence and property operators mixed without parentheses, relying on their precedence:
// repetition over ##, throughout and within over intersect, and over or, not over and, the
// implications below the temporal operators, and right-associative until and implies.
module sa_precedence_mix (input logic clk, a, b, c, d, e);
  default clocking dc @(posedge clk); endclocking
  assert property (a ##1 b [*2] ##1 c or d ##1 e);
  assert property (a throughout b ##1 c intersect d ##[0:2] e);
  assert property (a ##1 b within c ##[1:5] d and e);
  assert property (a and b or c and d);
  assert property (not a and b);
  assert property (a |-> b until c until d);
  assert property (a implies b implies c);
  assert property (a ##1 b |=> c or d |-> e);
  assert property (a iff b or c);
  assert property (nexttime a and b);
  assert property (a until b and c);
  assert property (always a |-> b);
  assert property (s_eventually a or b);
  assert property (accept_on (a) b or c);
  cover property (a ##1 b intersect c ##1 d or e);
endmodule
