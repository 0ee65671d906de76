// $display and its family with every format specifier, widths and zero flags, %m, %l, %%,
// escaped characters, and the b/o/h variants of the display and write tasks.
module lg_display_all;
  reg [31:0] v;
  real r;
  integer n;
  reg [8*5:1] s;
  initial begin
    v = 32'hdead_beef; r = 3.25; n = -5; s = "hello";
    $display("%b %o %d %h %x %c %s %e %f %g %t %v %m %l %%", v, v, n, v, v, v[7:0], s, r, r, r, $time, v[0]);
    $display("%B %O %D %H %X %E %F %G %S %M", v, v, n, v, v, r, r, r, s);
    $display("%0d %5d %-5d| %05d %0h %10.3f %-8.2e| %0t", n, n, n, v[7:0], v, r, r, $time);
    $display("%u %z", v, v);
    $display("tab\there newline\n quote\" backslash\\ octal\101");
    $displayb(v); $displayo(v); $displayh(v);
    $write("%d", n); $writeb(v); $writeo(v); $writeh(v, "\n");
    $strobe("%h", v); $strobeb(v); $strobeo(v); $strobeh(v);
    $monitor("%d", n); $monitorb(v); $monitoro(v); $monitorh(v);
    $monitoroff; $monitoron;
    $display;
    $display("%m");
    $display(,, v);
  end
endmodule
