// mode: v95
// Display, write, strobe and monitor tasks of each radix, file descriptors through
// multichannel masks, and time and random functions in Verilog 95 code.
module sy_display_v95;
  integer mcd, seed, r;
  reg [15:0] v;
  initial begin
    mcd = $fopen("log95.txt");
    v = 16'h1234;
    seed = 1;
    r = $random(seed);
    $display("%d %b %o %h %c %s %t %m", v, v, v, v, v[7:0], "s", $time);
    $displayb(v); $displayo(v); $displayh(v);
    $write(v); $writeb(v); $writeo(v); $writeh(v, "\n");
    $strobe("%d", v); $strobeb(v); $strobeo(v); $strobeh(v);
    $monitor("%d", v); $monitorb(v); $monitoro(v); $monitorh(v);
    $monitoroff; $monitoron;
    $fdisplay(mcd | 1, "%0d", v);
    $fwrite(mcd, "%h\n", v);
    $fclose(mcd);
    r = $stime + $realtime;
    $finish(1);
  end
endmodule
