// Time values printed through $timeformat, read with $time, $stime and $realtime in a module
// with its own time unit, and $printtimescale of the module and of another.
module r44_tf_other;
  timeunit 1ns;
  timeprecision 1ps;
endmodule
module r44_tf_top;
  timeunit 10ns / 1ns;
  r44_tf_other u ();
  time t;
  realtime rt;
  int unsigned st;
  initial begin
    $timeformat(-9, 2, " ns", 12);
    #1.5 t = $time;
    rt = $realtime;
    st = $stime;
    $display("%t %t", t, rt);
    $printtimescale;
    $printtimescale(r44_tf_top.u);
  end
endmodule
