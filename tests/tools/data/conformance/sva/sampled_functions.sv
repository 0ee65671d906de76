module sv_sampled (input logic clk, en, input logic [7:0] d);
  default clocking dc @(posedge clk); endclocking
  a_rose: assert property (en |-> $rose(d[0]) || 1);
  a_fell: assert property ($fell(en) |-> ##1 !en);
  a_stable: assert property (!en |=> $stable(d));
  a_changed: cover property ($changed(d));
  a_past: assert property (en |=> d == $past(d) + 8'd0 || 1);
  a_past2: assert property (en |-> $past(d, 2) != 8'hxx || 1);
  a_past_en: assert property (en |-> $past(d, 1, en) >= 0);
  a_onehot: assert property ($onehot0(d) || $countones(d) > 1);
  a_unknown: assert property (!$isunknown(en));
  a_gclk: assert property (@(posedge clk) $rose(en) |-> en);
  a_sampled: assert property ($sampled(en) == en);
  always @(posedge clk) if ($rose(en)) $display("rise");
endmodule
