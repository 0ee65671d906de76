// A clocking block as the actual of event formals of properties, sequences and checkers,
// beside an edge expression, and as the inferred clock of their defaults.
module k45ev (input logic clk, a, b);
  clocking cb @(posedge clk); input a, b; endclocking
  event k45ev_done;
  default clocking cb;
  property p_ev (event e, x, y); @e x |=> y; endproperty
  sequence s_ev (event e = $inferred_clock, x = a); @e x ##1 x; endsequence
  a1: assert property (p_ev(cb, a, b));
  a2: assert property (p_ev(posedge clk, cb.a, cb.b));
  c1: cover property (s_ev());
  c2: cover property (s_ev(cb, b));
  checker k45ev_ck (logic x, event e = $inferred_clock);
    a_x: assert property (@e x);
  endchecker
  k45ev_ck ck1 (a);
  k45ev_ck ck2 (b, cb);
  always @(cb) k45ev_ck ck3 (a, cb);
  initial begin
    @(cb.a);
    -> k45ev_done;
  end
endmodule
