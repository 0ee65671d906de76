// Checkers whose event and disable formals default to the inferred clock and reset, placed in
// always procedures with clock inference, under default clocking, and given explicit events.
checker za_ck_infer (logic sig, event ck = $inferred_clock, untyped rst = $inferred_disable);
  a_stable: assert property (@(ck) disable iff (rst) sig |=> sig);
  c_pulse: cover property (@(ck) $rose(sig));
endchecker
module za_ck_inferred_in_procs (input logic clk, clk2, rst, en, s);
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  za_ck_infer u_mod (s);
  always @(posedge clk2) begin
    za_ck_infer u_proc (en);
  end
  always_ff @(negedge clk2 iff en) za_ck_infer u_ff (.sig(s));
  za_ck_infer u_given (.sig(!s), .ck(posedge clk2), .rst(1'b0));
  initial za_ck_infer u_init (s && en);
endmodule
