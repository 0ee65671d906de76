// Local variables of sequences and properties assigned in match items and compared later, and a local input formal.
module sv_local_assign (input logic clk, a, input logic [3:0] d);
  sequence held;
    int x;
    (a, x = d) ##1 (d == x) [*2];
  endsequence
  property incr;
    int x;
    @(posedge clk) (a, x = d) |=> (d == x + 1);
  endproperty
  sequence counted (local input int v);
    (a, v = v + 1) ##1 (v > 0);
  endsequence
  assert property (@(posedge clk) held);
  assert property (incr);
  cover property (@(posedge clk) counted(0));
endmodule
