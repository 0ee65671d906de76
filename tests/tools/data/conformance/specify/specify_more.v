`timescale 1ns/1ps
module sp_more (input a, b, clk, d, en, output y, q);
  and g1 (y, a, b);
  reg qr;
  assign q = qr;
  always @(posedge clk) qr <= d;
  specify
    specparam tRise = 1.2, tFall = 1.5, tSetup = 0.5, tHold = 0.2;
    specparam PATHPULSE$ = (0.1, 0.2);
    specparam PATHPULSE$a$y = 0.1;
    pulsestyle_onevent y;
    showcancelled q;
    (a, b *> y) = (tRise, tFall);
    (a => y) = (1, 2, 3);
    if (en) (b => y) = 1.0;
    ifnone (b => y) = 2.0;
    (posedge clk => (q +: d)) = (1.0, 1.2);
    (negedge clk *> (q -: d)) = 1;
    $setup(d, posedge clk, tSetup);
    $hold(posedge clk, d, tHold);
    $setuphold(posedge clk, d, tSetup, tHold);
    $recovery(posedge en, posedge clk, 1);
    $removal(posedge en, posedge clk, 1);
    $width(posedge clk, 2);
    $period(posedge clk, 5);
    $skew(posedge clk, negedge clk, 1);
    $nochange(posedge clk, d, 0, 0);
    $timeskew(posedge clk, negedge en, 1);
    $fullskew(posedge clk, negedge en, 1, 1);
  endspecify
endmodule
