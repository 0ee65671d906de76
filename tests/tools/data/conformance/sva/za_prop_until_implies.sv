// mode: sv2009
// until, s_until, until_with, s_until_with, implies and iff between properties.
module za_prop_until_implies (input logic clk, req, gnt, busy, idle);
  default clocking @(posedge clk); endclocking
  property za_p_held;
    req |-> busy until gnt;
  endproperty
  assert property (za_p_held);
  assert property (req |-> busy s_until gnt);
  assert property (req |-> busy until_with gnt);
  assert property (req |-> busy s_until_with gnt);
  assert property ((req ##1 gnt) implies (busy until idle));
  assert property (req iff !idle);
  assert property ((req |-> gnt) iff (busy |=> idle));
  assert property (req implies nexttime gnt);
  assert property ((busy until gnt) and (req |=> s_eventually idle));
  assert property ((busy s_until idle) or not gnt);
endmodule
