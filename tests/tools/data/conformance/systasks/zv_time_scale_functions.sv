// Time functions in modules of different time units: $time, $stime and $realtime scaled to
// each, $timeformat with every unit from seconds to femtoseconds, $printtimescale of the
// root-relative path, and delays given as expressions of reals.
`timescale 10ns/1ns
module zv_tsf_slow;
  initial #1.55 $display("%t %0d %f", $time, $stime, $realtime);
endmodule

`timescale 1ps/1fs
module zv_tsf_top;
  zv_tsf_slow s();
  real d = 2.5;
  initial begin
    $timeformat(0, 0, " s", 6);
    $timeformat(-3, 1, " ms", 8);
    $timeformat(-6, 2, " us", 10);
    $timeformat(-12, 0, "", 0);
    $timeformat(-15, 3, " fs", 20);
    $printtimescale($root.zv_tsf_top.s);
    #(d * 2) $display("%t", $realtime);
    #(d) $display("%0t %0d", $time, $stime);
  end
endmodule
