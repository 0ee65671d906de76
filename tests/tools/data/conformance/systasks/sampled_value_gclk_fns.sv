// Sampled value functions with an explicit clock argument, inside and outside assertions,
// and the global clocking past and future functions.
module sy_sampled_fns (input logic clk, a, input logic [3:0] v);
  global clocking gc @(posedge clk); endclocking
  logic r1, r2;
  always @(posedge clk) begin
    r1 <= $rose(a, @(posedge clk)) || $fell(a, @(negedge clk));
    r2 <= $stable(v, @(posedge clk)) && !$changed(v);
  end
  assert property (@(posedge clk) $past(v, 2, a, @(posedge clk)) != 0 |-> $sampled(a));
  assert property (@($global_clock) $changing_gclk(a) |-> $past_gclk(a) != a);
  assert property (@($global_clock) $rising_gclk(a) |=> $stable_gclk(a) or $falling_gclk(v[0]));
  assert property (@($global_clock) $future_gclk(a) == $sampled(a) || $steady_gclk(v) || $changed_gclk(v));
endmodule
