module paths_checks_m(input a, b, clk, d, output y, q);
  reg ntf; wire dclk, dd;
  specify
    specparam tR = 1:2:3, tF = 2, PATHPULSE$ = (1, 2);
    (a => y) = (tR, tF);
    (b *> y) = (1, 2, 3, 4, 5, 6);
    (posedge clk => (q +: d)) = 1;
    if (a) (b => y) = 2;
    ifnone (b => y) = 3;
    (a, b *> y) = 1;
    (a -=> y) = 1;
    $setup(d, posedge clk, 1);
    $hold(posedge clk, d, 1);
    $setuphold(posedge clk, d, 1, 1, ntf, , , dclk, dd);
    $width(posedge clk, 5);
    $period(posedge clk, 10);
    $recovery(posedge a, posedge clk, 1);
    $skew(posedge clk, negedge clk, 1);
    $timeskew(posedge clk, negedge clk, 1);
    $nochange(posedge clk, d, 0, 0);
    showcancelled y; pulsestyle_onevent y; noshowcancelled q; pulsestyle_ondetect q;
    $setup(d, posedge clk &&& a, 1);
  endspecify

endmodule
