// until, s_until, until_with and s_until_with, implies and iff between properties, and the
// followed-by operators with overlapping and non-overlapping forms.
module sa_until_implies (input logic clk, req, gnt, busy, done);
  default clocking dc @(posedge clk); endclocking
  assert property (req |-> busy until gnt);
  assert property (req |-> busy s_until gnt);
  assert property (req |-> busy until_with done);
  assert property (req |-> busy s_until_with done);
  assert property ((req ##1 gnt) implies (busy [*1:2]));
  assert property (req iff gnt);
  assert property ((req |-> gnt) iff (busy |-> done));
  cover property (req ##1 gnt #-# busy);
  cover property (req ##1 gnt #=# done);
  assert property (req |-> (gnt #-# (busy until done)));
endmodule
