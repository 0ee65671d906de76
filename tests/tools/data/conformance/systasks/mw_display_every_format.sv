// The display family with each format letter in both cases, field widths and zero widths,
// escaped characters, arguments left empty, and the write, strobe and monitor forms with
// their radix suffixes.
module mw_display_every_format;
  logic [15:0] v = 16'h1a2b;
  real r = 3.25;
  string s = "txt";
  int n = -7;
  initial begin
    $display("%b %B %o %O %d %D %h %H %x %X", v, v, v, v, v, v, v, v, v, v);
    $display("%e %E %f %F %g %G %t %T", r, r, r, r, r, r, $time, $time);
    $display("%c %C %s %S %m %M %l %L %v %V %u %U %z %Z", 8'h41, 8'h42, s, s, v, v, v, v, v, v);
    $display("%p %P", n, v);
    $display("%0d %8d %-8d| %08h %0b %10.3f %-12e %0t", n, n, n, v, v, r, r, $realtime);
    $display("\t tab \\ backslash \" quote %% percent \101 octal \x41 hex \a\v\f");
    $display(, "empty first", , v);
    $display;
    $displayb(v); $displayo(v); $displayh(v);
    $write("%d", v); $writeb(v); $writeo(v); $writeh(v, "\n");
    $strobe("%h", v); $strobeb(v); $strobeo(v); $strobeh(v);
    $monitor("%t %h", $time, v); $monitorb(v); $monitoro(v); $monitorh(v);
    $monitoroff;
    $monitoron;
  end
endmodule
