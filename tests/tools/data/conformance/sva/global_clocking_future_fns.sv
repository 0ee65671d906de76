// A global clocking block, the future and past sampled-value functions over the global clock,
// and an assertion clocked by $global_clock.
module r44_gc_top (input logic clk, input logic req, input logic gnt);
  global clocking gclk @(posedge clk); endclocking
  a_future: assert property (@($global_clock) $rising_gclk(req) |-> ##[0:2] $steady_gclk(gnt) || $changing_gclk(gnt));
  a_next: assert property (@($global_clock) req && !gnt |-> $future_gclk(req) || $falling_gclk(req));
  a_past: assert property (@($global_clock) $changed_gclk(gnt) |-> $past_gclk(req) == 1'b1);
  always @($global_clock) if ($stable_gclk(req)) ;
endmodule
