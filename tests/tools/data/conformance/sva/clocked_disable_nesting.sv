// Clocks and disable conditions placed at the start of an assertion, inside a named
// property, inside parentheses after a disable iff, with an iff-qualified clock and with a
// clocking block's event, and a property instance under a different clock.
module sa_clock_disable_nest (input logic clk, clk2, rst, en, a, b);
  clocking cb @(posedge clk iff en); endclocking
  property p_inner; @(posedge clk2) a |=> b; endproperty
  property p_plain(x, y); x |-> ##1 y; endproperty
  assert property (@(posedge clk iff en) disable iff (rst) a |=> b);
  assert property (disable iff (rst) @(posedge clk) (a ##1 b));
  assert property (@(cb) p_plain(a, b));
  assert property (@(posedge clk) disable iff (rst || !en) p_inner);
  assert property (@(negedge clk) (@(posedge clk2) a) |-> b);
  assert property (@(posedge clk) disable iff ($sampled(rst)) p_plain(b, a));
  assert property (@cb a |-> @(posedge clk2) b);
endmodule
