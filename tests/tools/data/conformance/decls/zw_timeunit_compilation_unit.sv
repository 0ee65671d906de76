// timeunit and timeprecision of the compilation unit, taken by the units that declare none
// of their own, beside a unit that overrides the unit and precision by itself.
timeunit 1ns;
timeprecision 10ps;
module zw_t2_default;
  initial #2.5 $display("%t", $realtime);
endmodule
module zw_t2_own;
  timeunit 1us;
  timeprecision 1ns;
  initial #0.003 $display("own");
endmodule
