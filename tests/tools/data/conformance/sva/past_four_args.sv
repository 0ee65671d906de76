// mode: sv2009
// $past with all four arguments, with empty arguments skipped, and the other sampled functions with explicit clocks.
module ze_past_four (input logic clk, clk2, en, input logic [7:0] d);
  logic [7:0] q;
  always @(posedge clk) if (en) q <= d;
  assert property (@(posedge clk) en |=> q == $past(d, 1, en, @(posedge clk)));
  assert property (@(posedge clk) $past(d, 2, , @(posedge clk2)) >= 0);
  assert property (@(posedge clk) $past(d, , en) == $past(d, 1, en));
  assert property (@(posedge clk) $past(en, , , @(negedge clk)) || 1);
  assert property (@(posedge clk) $rose(en, @(posedge clk2)) |-> $stable(d, @(posedge clk2)));
  assert property (@(posedge clk) $fell(en, @(negedge clk)) |-> !$changed(q, @(posedge clk)));
  always @(posedge clk) if ($past(en, 1, 1'b1, @(posedge clk)) && $changed(d, @(posedge clk))) q <= 0;
endmodule
