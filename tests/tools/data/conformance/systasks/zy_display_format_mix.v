// Format strings of $display, $write, $strobe and $monitor: every radix with and without a
// width, reals in %e, %f and %g with precision, %t, %s, %c, %m, %v, %u and %z, escapes, and
// arguments that are not matched by any format.
module zy_display_format_mix;
  reg [11:0] v;
  reg signed [7:0] s;
  real r;
  wire nw = 1'b1;
  initial begin
    v = 12'ha5x; s = -8'sd3; r = 3.14159;
    $display("%d|%0d|%5d|%-5d|%h|%0h|%H|%o|%0o|%b|%0b|%B", v, v, s, s, v, v, v, v, v, v, v, v);
    $display("%e|%10.3e|%f|%.2f|%-8.1f|%g|%G|%0.0f", r, r, r, r, r, r, r, r);
    $display("%t|%0t|%s|%c|%m|%v|%%|\\|\"|%u|%z", $time, $realtime, "str", 8'd65, nw, v, v);
    $display("no format", v, " then ", s, r);
    $display(v, s);
    $display();
    $display("%d%%", 8'd50);
    $write("%0d ", 1, "%0d ", 2, "\n");
    $writeb(v); $writeh(v, "\n"); $writeo(v); $write("\n");
    $displayb(s); $displayh(s); $displayo(s);
    $strobe("strobe %0d %t", v, $time);
    $strobeh(v);
    $monitor("mon %b %0d", nw, $stime);
    #1 $monitoroff;
    #1 $monitoron;
    $display("%l");
    $display("PASSED");
  end
endmodule
