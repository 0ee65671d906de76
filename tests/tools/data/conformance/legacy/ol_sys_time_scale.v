`timescale 1ns / 10ps
module ol_sys_timescale;
  real rt;
  integer st;
  initial begin
    $timeformat(-9, 2, " ns", 12);
    #1.5;
    rt = $realtime;
    if (rt != 1.5) $display("FAILED realtime %f", rt);
    if ($time !== 2) $display("FAILED time rounds");
    st = $stime;
    if (st !== 2) $display("FAILED stime");
    $display("%t", $realtime);
    $printtimescale;
    $printtimescale(ol_sys_timescale);
    $timeformat;
    $display("PASSED");
  end
endmodule
