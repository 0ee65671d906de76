// A checker with its own default clocking and default disable iff, bound into a module that also asserts through a let of $past.
checker ze_chk_dflt (logic a, b, logic clk, logic rst);
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  a_ab: assert property (a |=> b);
  c_ab: cover property (a ##1 b);
endchecker
module ze_chk_dflt_host (input logic clk, rst, a, b);
  let past_a = $past(a);
  a_p: assert property (@(posedge clk) past_a |-> b);
endmodule
bind ze_chk_dflt_host ze_chk_dflt u_bound (a, b, clk, rst);
