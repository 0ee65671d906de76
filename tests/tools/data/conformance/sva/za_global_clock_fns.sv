// Global clocking with $global_clock, the future and past global clock functions in
// properties, and global clocking declared in an interface.
module za_global_clock_fns (input logic gclk, clk, a, b);
  global clocking za_gc @(posedge gclk); endclocking
  assert property (@($global_clock) a |=> b);
  assert property (@($global_clock) $changing_gclk(a) |-> $future_gclk(b) == b);
  assert property (@($global_clock) $rising_gclk(a) |-> ##1 $stable_gclk(a));
  assert property (@($global_clock) $falling_gclk(b) |-> $past_gclk(b) && !$future_gclk(b));
  assert property (@($global_clock) $steady_gclk(a) or $changed_gclk(b));
  assert property (@($global_clock) $rose_gclk(a) |-> !$fell_gclk(a));
  cover property (@(posedge clk) $stable_gclk(b));
  assert property (@($global_clock) $changed_gclk(a) |-> $stable(b));
endmodule
interface za_gclk_if (input logic fast);
  logic x;
  global clocking @(negedge fast); endclocking
  assert property (@($global_clock) $rising_gclk(x) |-> $future_gclk(x));
endinterface
