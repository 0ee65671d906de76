`timescale 1ns / 10ps
// A time scale per file with fractional delays rounded to the precision, a cell defined between
// `celldefine and `endcelldefine, and $printtimescale and $timeformat over the scale.
`celldefine
module zy_ts_cell (output y, input a);
  buf #(0.123, 0.456) (y, a);
  specify
    (a => y) = (0.1:0.2:0.3, 0.2:0.3:0.4);
  endspecify
endmodule
`endcelldefine

module zy_timescale_celldefine;
  reg a;
  wire y;
  zy_ts_cell c (y, a);
  initial begin
    $timeformat(-9, 3, " ns", 12);
    $printtimescale;
    $printtimescale(zy_timescale_celldefine.c);
    a = 0;
    #1.25 a = 1;
    #0.004 a = 0;                    // below the precision: rounds to zero
    #2 $display("%t %0t", $realtime, $time);
    $display("PASSED");
  end
endmodule
