// Simulation control with every argument form, time scale tasks with and without a module
// argument, and the time functions.
`timescale 1ns / 10ps
module sy_sim_timescale;
  time t;
  realtime rt;
  initial begin
    $printtimescale;
    $printtimescale(sy_sim_timescale);
    $timeformat(-9, 3, " ns", 12);
    $timeformat;
    t = $time;
    rt = $realtime;
    t = $stime;
    #1.25 $display("%t", $realtime);
    if (t > 100) $stop;
    if (t > 200) $stop(2);
    if (t > 300) $finish(0);
    $finish;
  end
  final $exit;
endmodule
