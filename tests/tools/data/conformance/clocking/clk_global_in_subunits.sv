// Global clocking declared in a module, an interface and a checker-free submodule, and the
// global-clock functions of sampled values that refer to it.
module k45_gclk_top (input logic fast, input logic d);
  global clocking gclk @(posedge fast); endclocking
  k45_gclk_sub u_sub (.fast(fast), .d(d));
  a_stable: assert property (@($global_clock) $stable(d) or $changed(d));
  a_future: assert property (@($global_clock) $rising_gclk(d) |-> $future_gclk(d));
  a_past: assert property (@($global_clock) $fell_gclk(d) |-> !$past_gclk(d) == 0);
endmodule

module k45_gclk_sub (input logic fast, input logic d);
  global clocking @(negedge fast); endclocking
  a_chg: assert property (@($global_clock) $changing_gclk(d) |-> $steady_gclk(d) == 0);
endmodule

interface k45_gclk_if (input logic clk);
  logic v;
  global clocking ig @(posedge clk); endclocking
  a_v: assert property (@(ig) !$isunknown(v));
endinterface
