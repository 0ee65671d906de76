// A default clocking and an error in one unit: the unit is refused, and the next one still
// has no clock for its module-level assertion.
module ss_unit_statics_1(input clk, a);
  default clocking cb @(posedge clk); endclocking
  always_ff q <= a;
endmodule
module ss_unit_statics_2(input a, b);
  assert property (a |-> b);
endmodule
