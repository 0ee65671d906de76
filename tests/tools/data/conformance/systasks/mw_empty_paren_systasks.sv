// System tasks and functions called with empty parentheses, file output tasks given only a
// descriptor, and scan functions with many conversions.
module mw_empty_paren_systasks;
  int fd, r, a, b, c, d, e, f, g; string s; logic [7:0] mem [0:3]; real rt; time t;
  initial begin
    r = $random();
    $display();
    $write();
    $finish();
    $stop();
    t = $time();
    t = $stime();
    rt = $realtime();
    $dumpvars();
    $timeformat();
    $printtimescale();
    $fflush();
    $info();
    $warning();
    $error();
    $fatal(0);
    $fdisplay(fd);
    $fwrite(fd);
    $fstrobe(fd);
    $fmonitor(fd);
    r = $sscanf(s, "%d %d %d %d %d %d %d", a, b, c, d, e, f, g);
    r = $fscanf(fd, "%d %d %d %d %d %d %d", a, b, c, d, e, f, g);
    r = $urandom();
    $monitoron();
    $monitoroff();
    $dumpoff(); $dumpon(); $dumpall(); $dumpflush();
    $asserton(); $assertoff(); $assertkill();
  end
endmodule

program mw_empty_paren_prog;
  initial $exit();
endprogram
