// Sampled value functions with their optional arguments: $sampled, $rose/$fell/$stable/
// $changed with a clocking event, $past with depth, gating expression and clock, in
// procedural code, continuous assigns and assertions, and the global clocking forms.
module zv_svf_top (input logic clk, input logic a, input logic [3:0] v, input logic en);
  global clocking gclk @(posedge clk); endclocking
  logic r, p;
  logic [3:0] old;
  assign r = $rose(a, @(posedge clk));
  always @(posedge clk) begin
    p <= $fell(a) | $stable(v) | $changed(en);
    old <= $past(v, 2, en, @(posedge clk));
    if ($sampled(a) && $past(a)) p <= 1'b0;
  end
  a1: assert property (@(posedge clk) $rose(a) |=> $stable(v, @(posedge clk)));
  a2: assert property (@(posedge clk) $past(v, 1, en) == old);
  a3: assert property (@($global_clock) $changed_gclk(a) |-> $past_gclk(a) != a);
  a4: assert property (@(gclk) $rising_gclk(a) |-> $future_gclk(a) || $steady_gclk(v));
  a5: assert property (@(gclk) $fell_gclk(a) or $rose_gclk(a) or $falling_gclk(a) or
                       $stable_gclk(v) or $changing_gclk(en));
endmodule
