// Property operators that reach as far right as they can, written in parentheses as operands: if-else, nexttime and always kinds, abort operators.
module ze_paren_props (input logic clk, a, b, c, d);
  default clocking @(posedge clk); endclocking
  assert property ((if (a) b) and c);
  assert property ((if (a) b else c) or d);
  assert property (if (a) (if (b) c) else d);
  assert property (if (a) if (b) c else d);
  assert property ((nexttime [2] a) and b);
  assert property ((s_always [1:2] a) or b);
  assert property (a |-> (always b) and c);
  assert property ((s_eventually a) implies b);
  assert property ((accept_on (d) a |=> b) and c);
  assert property ((sync_reject_on (d) a) or b);
  assert property (s_eventually (always a));
  assert property (nexttime [1] (accept_on (d) (s_eventually b)));
endmodule
