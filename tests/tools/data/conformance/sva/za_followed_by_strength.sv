// mode: sv2009
// Followed-by operators, strong and weak sequences, not and property-level and/or over them.
module za_followed_by_strength (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  assert property (a ##1 b #-# c);
  assert property (a [*2] #=# (b ##1 c));
  assert property (strong(a ##[1:$] b));
  assert property (weak(a [*1:$] ##1 c));
  assert property (a |-> strong(b [->1]));
  assert property (not (a ##1 b));
  assert property (not strong(a ##[0:$] c));
  cover property ((a #-# b) or (c #=# a));
  assert property ((a |-> b) and not (c ##1 c));
  assert property (a |=> weak(b ##[*] c) and strong(c [+]));
endmodule
