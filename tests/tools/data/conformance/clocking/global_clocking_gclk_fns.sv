// A global clocking declaration with the future and past global clock functions in assertions and $global_clock as an event.
module ze_gclk_fns (input logic fast_clk, a, b);
  global clocking gclk @(posedge fast_clk); endclocking
  a_fut: assert property (@($global_clock) $changing_gclk(a) |-> $future_gclk(b) == $past_gclk(b) || 1);
  a_rise: assert property (@($global_clock) $rising_gclk(a) |=> $steady_gclk(a) || $falling_gclk(a));
  a_stab: assert property (@($global_clock) $stable_gclk(b) or $changed_gclk(b));
  always @($global_clock) if ($rose_gclk(a)) $display("rise");
  always @(gclk) if ($fell_gclk(b)) $display("fall");
endmodule
