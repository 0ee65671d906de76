// $timeformat, $printtimescale with and without a module, $timeunit, $timeprecision and time formats in $display.
`timescale 1ns / 10ps
module st_timeformat;
  initial begin
    $timeformat(-9, 2, " ns", 10);
    $printtimescale;
    $printtimescale(st_timeformat);
    $display("%t %0t", $time, $realtime);
    $display("%0d %0d", $timeunit, $timeprecision);
    $display("%0d", $timeunit(st_timeformat));
    #1.25 $display("%t", $realtime);
  end
endmodule
