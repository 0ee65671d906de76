// Real literals in fixed and exponent forms (upper and lower e, signed exponents, underscores),
// time literals with every unit in delays, and 1step in a clocking block.
`timescale 1ns/1ps
module zv_rtl_top;
  real r [6];
  realtime t;
  logic clk = 0;
  clocking cb @(posedge clk);
    default input #1step output #0.5ns;
    input clk;
  endclocking
  initial begin
    r[0] = 1.5e-3;
    r[1] = 1E3;
    r[2] = 2.5E+2;
    r[3] = 0.000_001;
    r[4] = 1_000.0e-1_0;
    r[5] = 3e0;
    #1s;
    #10ms #10us #1ns #1ps #2fs;
    #1.5ns t = $realtime;
    #(2.25ns) clk = ~clk;
    $display("%g %e %f %t", r[0], r[1], r[2], t);
  end
endmodule
