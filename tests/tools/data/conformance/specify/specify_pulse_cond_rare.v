// Specify blocks with pulse-style and cancelled-event controls, state-dependent paths
// with ifnone, pulse-limit specparams for a path and for the module, and timing checks
// with every optional argument.
module spr_cell (input a, b, clk, d, en, output y, output reg q);
  reg ntf;
  wire den, dclk, dd;
  assign y = a & b;
  always @(posedge clk) q <= d;
  specify
    specparam tRISE = 1.0, tFALL = 1.5;
    specparam PATHPULSE$a$y = (0.5, 1.0);
    specparam PATHPULSE$ = 0.2;
    pulsestyle_onevent y;
    pulsestyle_ondetect q;
    showcancelled y;
    noshowcancelled q;
    if (b) (a => y) = (tRISE, tFALL);
    if (!b && en) (a => y) = 2;
    ifnone (a => y) = 3;
    (b *> y) = (1, 2, 3, 4, 5, 6);
    (posedge clk => (q : d)) = (1:2:3, 2:3:4);
    $fullskew(posedge clk, negedge en, 2, 3, ntf, 1, 0);
    $timeskew(posedge clk, posedge en, 2, ntf, 1, 1);
    $nochange(posedge clk, d, 1, 2, ntf);
    $period(posedge clk, 10, ntf);
    $width(negedge clk, 4, 1, ntf);
    $recrem(posedge en, posedge clk, 1, 1, ntf, , , den, dclk);
    $removal(posedge en, posedge clk, 2, ntf);
    $setuphold(posedge clk, d, 1, 1, ntf, , , dclk, dd);
  endspecify
endmodule
