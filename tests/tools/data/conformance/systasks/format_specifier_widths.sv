// Format specifiers of every kind with zero, explicit and left-justified widths, upper-case
// forms, escapes, %m and %l, and the typed-default display and write tasks.
module sy_format_widths;
  logic [11:0] v = 12'hA5x;
  real r = 3.25;
  string s = "txt";
  int fd;
  typedef struct { int a; byte b; } st_t;
  st_t st = '{1, 2};
  initial begin
    $display("%d %0d %5d %-5d| %D", v, v, v, v, v);
    $display("%h %0h %4H %x %X", v, v, v, v, v);
    $display("%b %0b %B %o %0o %O", v, v, v, v, v, v);
    $display("%e %10.3e %f %-8.2f| %g %G %E %F", r, r, r, r, r, r, r, r);
    $display("%s %10s %-6s| %c %C", s, s, s, 8'h41, 8'h42);
    $display("%t %0t %12t %T", $time, $time, $time, $time);
    $display("%v %V %u %U %z %Z", v[0], v[1], v, v, v, v);
    $display("%p %0p %m %M %l %L", st, st, st, st);
    $display("%% \\ \" \t \n \101 \x41 %5.1f", r);
    fd = $fopen("out.txt", "w");
    $fdisplayb(fd, v); $fdisplayo(fd, v); $fdisplayh(fd, v);
    $fwriteb(fd, v); $fwriteo(fd, v); $fwriteh(fd, v, "\n");
    $fstrobe(fd, "%d", v); $fstrobeb(fd, v); $fstrobeo(fd, v); $fstrobeh(fd, v);
    $fmonitor(fd, "%h", v); $fmonitorb(fd, v); $fmonitoro(fd, v); $fmonitorh(fd, v);
    $fclose(fd);
  end
endmodule
