// Time literals with integer and fixed-point values in every unit, in delays of statements,
// continuous assigns, nets, intra-assignment delays and timeunit declarations.
module zv_tul_top;
  timeunit 1ns;
  timeprecision 1ps;
  wire #2.5ns w1 = 1'b0;
  wire #(1ns, 2ns) w2;
  logic r;
  assign #100ps w2 = r;
  initial begin
    r = 0;
    #0.001us r = 1;
    r <= #1_000ps 0;
    #1.25ns;
    #(0.5ns + 1ps) r = 1;
    #1000fs #1ps #0.0005ms;
    $display("%t", $realtime);
  end
endmodule
