// mode: v95
// $monitor calls that replace one another, $monitor of expressions, of %m and of $time,
// $monitoroff and $monitoron around changes, and $fmonitor to standard output beside it.
module zy_monitor_replace;
  reg [3:0] a, b;
  initial begin
    a = 0; b = 0;
    $monitor("first %0d", a);
    #1 a = 1;
    #1 $monitor("second %m %0d %0d %0d", a, b, a + b);
    #1 b = 2;
    #1 $monitoroff;
    #1 a = 3;
    #1 $monitoron;
    #1 $monitor($time, , a, , b);
    $fmonitor(1, "fmon %b", a);
    #1 a = 4;
    #1 $display("PASSED");
  end
endmodule
