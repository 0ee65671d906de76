// Global clocking declared in a program and in a checker, with the global clock as the event
// of waits, sampled-value functions and assertions there.
program k45q15_p (input logic fclk, input logic d);
  global clocking pg @(posedge fclk); endclocking
  initial begin
    @($global_clock);
    if ($rose(d, @($global_clock))) $display("rose");
  end
  a_g: assert property (@($global_clock) $changed_gclk(d) |-> 1);
endprogram
checker k45q15_ck (logic d, event fc);
  global clocking cg @fc; endclocking
  a_c: assert property (@($global_clock) $stable_gclk(d) or $changing_gclk(d));
endchecker
module k45q15_m (input logic fclk, d);
  k45q15_p p (fclk, d);
  k45q15_ck c (d, posedge fclk);
endmodule
