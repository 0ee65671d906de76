// $display, $write, $strobe and $monitor in every radix, with $monitoron and $monitoroff.
module st_display_kinds;
  reg [7:0] v;
  initial begin
    v = 8'h5a;
    $display(v); $displayb(v); $displayo(v); $displayh(v);
    $write(v); $writeb(v); $writeo(v); $writeh(v); $write("\n");
    $strobe(v); $strobeb(v); $strobeo(v); $strobeh(v);
    $monitor("%d", v); $monitorb(v); $monitoro(v); $monitorh(v);
    $monitoroff;
    $monitoron;
  end
endmodule
