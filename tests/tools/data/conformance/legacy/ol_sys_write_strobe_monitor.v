// mode: v95
module ol_sys_wsm;
  reg [3:0] c;
  initial begin
    c = 0;
    $write("no newline ");
    $write("%d", c);
    $write("\n");
    $writeb(c); $writeo(c); $writeh(c); $write("\n");
    $displayb(c); $displayo(c); $displayh(c);
    $strobe("strobe sees the settled value %d", c);
    $strobeb(c); $strobeo(c); $strobeh(c);
    c = 5;
    $monitor("monitor %0t c=%d", $time, c);
    #1 c = 6;
    $monitoroff;
    #1 c = 7;
    $monitoron;
    #1 c = 8;
    $monitorb(c); $monitoro(c); $monitorh(c);
    #1 $display("PASSED");
  end
endmodule
