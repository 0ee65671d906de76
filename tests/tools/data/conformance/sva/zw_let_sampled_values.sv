// let bodies with sampled value functions used in assertions, a let whose formal shares
// its name with a signal of the module, a let in disable iff, and a let as the operand of
// sequence operators.
module zw_l5_top(input logic clk, rst, input logic a, b, c);
  let rose_both(x, y) = $rose(x) && $rose(y);
  let held(a) = $stable(a) && a;
  let quiet = !a && !b;
  let reset_seen = rst || $past(rst);
  a_rise: assert property (@(posedge clk) rose_both(a, b) |=> c);
  a_held: assert property (@(posedge clk) disable iff (reset_seen) held(c) |-> ##1 held(c) or quiet);
  a_seq: assert property (@(posedge clk) quiet ##1 rose_both(a, c) [*1:2] ##1 quiet);
  c_any: cover property (@(posedge clk) $past(quiet, 2) && held(b));
endmodule
