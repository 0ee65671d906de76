// Checkers with default clocking and default disable iff inside, restrict and cover items,
// untyped and event formals, and an initial procedure holding assertions.
checker za_ck_defaults (untyped sig, event ev, untyped rst = 1'b0, int hold = 2);
  default clocking za_ck_cb @(ev); endclocking
  default disable iff (rst);
  restrict property (sig |=> sig || !sig);
  a_hold: assert property ($rose(sig) |-> sig [*hold]);
  c_fall: cover property ($fell(sig));
  initial begin
    assert property (##1 $stable(sig) or $changed(sig));
  end
endchecker
module za_ck_default_disable_restrict (input logic clk, rst, s);
  za_ck_defaults u_a (s, posedge clk);
  za_ck_defaults u_b (.sig(s), .ev(negedge clk), .rst(rst), .hold(3));
endmodule
