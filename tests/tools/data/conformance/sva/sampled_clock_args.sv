// Sampled value functions with explicit clocks and enables, and the global clocking future and past functions.
module sv_sampled_clocks (input logic clk, a, input logic [3:0] v);
  global clocking @(posedge clk); endclocking
  default clocking @(posedge clk); endclocking
  assert property ($rose(a) |-> $stable(v));
  assert property ($fell(a, @(posedge clk)) |-> $changed(v));
  assert property ($past(v, 2) != $past(v, 1, a));
  assert property ($past(v, 1, 1'b1, @(posedge clk)) >= 0);
  assert property ($rose(a) |=> $future_gclk(a) || $rising_gclk(a) || $steady_gclk(v));
  assert property ($changing_gclk(v) |-> $past_gclk(a) || $falling_gclk(a));
  always @(posedge clk) if ($sampled(a)) ;
endmodule
