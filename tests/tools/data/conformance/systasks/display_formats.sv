module sy_display;
  logic [7:0] v = 8'h5a;
  real r = 3.25;
  string s = "str";
  int fd;
  initial begin
    $display("%d %0d %h %0h %x %o %b %c %s %t %e %f %g %v %m %l %u %z %%", v, v, v, v, v, v, v, v, s, $time, r, r, r, v, v, v);
    $display("%5d|%-5d|%05d|%8.3f|%-10s|", v, v, v, r, s);
    $displayb(v); $displayo(v); $displayh(v);
    $write("no newline"); $writeb(v); $writeo(v); $writeh(v);
    $strobe("%0d", v); $strobeb(v); $strobeo(v); $strobeh(v);
    $monitor("%0d", v); $monitorb(v); $monitoro(v); $monitorh(v);
    $monitoroff; $monitoron;
    $display();
    $display;
    $display("a", , "b");
    $info("info %0d", 1);
    $warning("warn");
    $error("err");
    s = $sformatf("%0d-%s", v, s);
    $sformat(s, "%h", v);
    $swrite(s, "%0d", v);
    $swriteh(s, v);
    $printtimescale;
    $timeformat(-9, 3, " ns", 10);
  end
endmodule
