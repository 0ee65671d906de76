// Time literals of every unit, with integer and fixed-point values, as delays, in clocking
// skews (1step included), a timeunit declaration and as values of expressions.
module zx_time_literals (input logic clk, input logic d, output logic q);
  timeunit 1ns;
  timeprecision 1ps;

  realtime zx_t [6] = '{1s, 2ms, 3us, 4.5ns, 60ps, 700fs};
  time zx_period = 10ns;
  localparam realtime ZX_HALF = 2.5ns;

  clocking zx_cb @(posedge clk);
    default input #1step output #0.5ns;
    input #1step d;
    output #100ps q;
  endclocking

  initial begin
    #1ns;
    #0.25us q = 1'b0;
    #(ZX_HALF + 1.5ns) q = d;
    @(zx_cb);
    zx_period = 2 * 5ns + 1_000ps;
    #10 $display("%t %t", $realtime, zx_period);
  end
endmodule
