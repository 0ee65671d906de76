`timescale 10ns / 1ns
// $timeformat with each unit from seconds to femtoseconds, a negative precision count and a
// minimum width, %t of $time and $realtime under a scale of ten units, and $printtimescale
// of the module and of the root scope.
module zy_timeformat_units;
  initial begin
    #1.55;
    $timeformat(0, 6, " s", 15);
    $display("%t", $realtime);
    $timeformat(-3, 3, " ms", 0);
    $display("%t", $realtime);
    $timeformat(-6, 2, " us", 10);
    $display("[%t]", $time);
    $timeformat(-9, 0, "", 3);
    $display("[%t]", $time);
    $timeformat(-12, 1, " ps", 20);
    $display("%t", $realtime);
    $timeformat(-15, 0, " fs", 30);
    $display("%0t", $realtime);
    $timeformat;
    $printtimescale;
    $printtimescale(zy_timeformat_units);
    $display("PASSED");
  end
endmodule
