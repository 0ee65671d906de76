// Property and sequence operators whose grouping differs from their precedence, kept by
// parentheses: implications under and/or, until under implies, abort operators under not.
module za_prop_precedence_print (input logic clk, a, b, c, d);
  default clocking @(posedge clk); endclocking
  assert property ((a |-> b) and (c |=> d));
  assert property (a |-> (b and c |=> d));
  assert property ((a or b) and c);
  assert property (a or (b and c));
  assert property ((a until b) implies c);
  assert property (a until (b implies c));
  assert property (not (a iff b));
  assert property ((not a) iff b);
  assert property (a |-> b |-> c);
  assert property ((a ##1 b) [*2] within (c ##[1:5] d));
  assert property (a ##1 (b or c) ##1 d);
  assert property ((a ##1 b or c) ##1 d);
  assert property ((a intersect b) and (c or d) |-> d);
  assert property (a throughout (b ##1 c) |-> d);
  assert property ((a throughout b) ##1 c);
  assert property (not (accept_on (a) b) until c);
  assert property ((always a) and (s_eventually b));
  assert property (always (a and s_eventually b));
  assert property ((nexttime a) or b);
  assert property (if (a) (b |-> c) else (d until a));
  assert property ((if (a) b) and c);
  assert property ((case (a) 1'b1: b; default: c; endcase) or d);
  assert property ((a s_until b) s_until_with c);
  assert property (a s_until (b until_with c));
  assert property (first_match(a ##[1:2] b) ##1 (c and d));
  assert property (a #-# (b |-> c));
endmodule
