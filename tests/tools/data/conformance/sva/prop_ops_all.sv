// Property operators: not, implication both ways, followed-by, if-else, case, until forms, nexttime, always and eventually.
module sv_prop_ops_all (input logic clk, a, b, c, input logic [1:0] m);
  default clocking @(posedge clk); endclocking
  assert property (not (a ##1 b));
  assert property (a |-> b);
  assert property (a |=> b);
  assert property (a #-# b);
  assert property (a #=# b);
  assert property (if (a) b else c);
  assert property (case (m) 2'd0: a; 2'd1, 2'd2: b; default: c; endcase);
  assert property (a until b);
  assert property (a s_until_with b);
  assert property (nexttime [2] a);
  assert property (s_nexttime a);
  assert property (always [1:3] a);
  assert property (s_eventually [0:2] b);
  assert property (a implies b);
  assert property (a iff b);
  assert property ((a or b) and (c or not a));
endmodule
