// A default clocking gives module-level assertions and cycle delays their clock.
module ss_default_clocking(input clk, a, b, d, output logic q);
  default clocking cb @(posedge clk); endclocking
  assert property (a |-> b);
  always @(posedge clk) ##2 q <= d;
  initial begin ##1; q = 0; end
endmodule
